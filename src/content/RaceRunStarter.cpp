/*
 * Polls the analytics service from Update and, once it is ready, absent or overdue, loads the
 * stored scene and destroys its own object so that the load is not requested again.
 */
#include "content/RaceRunStarter.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scenes/SceneManager.h"
#include "services/AnalyicsManager.h"

namespace hl {

void RaceRunStarter::Start() { startedAt = Time::unscaledTime(); }

void RaceRunStarter::Update() {
  const AnalyicsManager* analytics = AnalyicsManager::Instance;
  const bool ready = !analytics || analytics->tallyInitialized();
  if (!ready) {
    if (Time::unscaledTime() - startedAt < kMaxWaitSeconds) return;
    Debug::LogWarning("race run: analytics not ready after ", kMaxWaitSeconds, " s; racing without it");
  }
  SceneManager::LoadScene(scene);
  Destroy(gameObject());
}

}  // namespace hl
