#include "content/ServiceObjects.h"

#include "content/GameData.h"
#include "content/audio/GameAudio.h"
#include "platform/core/GameObject.h"
#include "services/AnalyicsManager.h"

namespace hl {

GameObject* BuildServiceObjects() {
  GameObject* analytics = GameObject::Create("AnalyicsManager");
  analytics->AddComponent<AnalyicsManager>();
  GameData* data = GameData::Current();
  BuildGlobalAudioManager(data ? &data->globalManager : nullptr);
  return analytics;
}

}  // namespace hl
