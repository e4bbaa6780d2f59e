// The race scene's minimal loading screen: shown at once when a scene starts, shown before a scene is left
// and the next scene loaded after the delay, closed when the scene is ready. It has no animator yet; the
// start-up and scene-loading work adds the in and out animations and the banners.
#include "services/Loading.h"

#include <memory>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"

namespace hl {

namespace {
// The bar stops here until the new scene replaces the old one.
constexpr float kActivationProgress = 0.9f;
}  // namespace

void Loading::Initialize() {
  if (canvas) canvas->SetEnabled(true);
  isClosing = false;
  ShowTip();
  SetVersionText();
  if (Glbl && Glbl->activeScene == GameScenes::GamePlay)
    ShowRaceInfo();
  else if (LevelInfoParent)
    LevelInfoParent->SetActive(false);
  if (FillerScaler) FillerScaler->SetLocalScale({1.0f, 1.0f, 0.0f});
}

void Loading::StartLoadingScene(GameScenes SceneToOpen, bool ShowInfo, float delay) {
  if (canvas) canvas->SetEnabled(true);
  isClosing = false;
  ShowTip();
  SetVersionText();
  if (ShowInfo) ShowRaceInfo();
  if (FillerScaler) FillerScaler->SetLocalScale({0.0f, 1.0f, 0.0f});
  StartCoroutine(LoadSequence(SceneToOpen, delay));
}

// Without an animator the first call hides the screen and finishes at once.
void Loading::CloseLoading() {
  isClosing = true;
  if (canvas) canvas->SetEnabled(false);
}

void Loading::SetVersionText() {
  if (VersionVal) VersionVal->text = HOVERLINE_VERSION;
}

void Loading::ShowTip() {
  if (!TipsVal) return;
  if (Tips.empty()) {
    Debug::LogError("Loading: the Tips list is empty; the loading screen needs at least one tip");
    return;
  }
  TipsVal->text = Tips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(Tips.size())))];
}

void Loading::ShowRaceInfo() {
  if (!Glbl || !Glbl->CurrentMode) return;
  if (raceTypeVal) raceTypeVal->text = std::string(NameOf(Glbl->CurrentMode->Type));
  if (levelNoVal) levelNoVal->text = std::to_string(Glbl->CurrentLevel);
  if (LevelInfoParent) LevelInfoParent->SetActive(true);
}

Routine Loading::LoadSequence(GameScenes scene, float delay) {
  co_await Wait(delay);
  std::shared_ptr<SceneLoadOperation> op = SceneManager::LoadSceneAsync(static_cast<int>(scene));
  op->allowSceneActivation = false;
  while (!op->isDone()) {
    if (FillerScaler) {
      Vector3 scale = FillerScaler->localScale();
      scale.x = op->progress() * kActivationProgress;
      FillerScaler->SetLocalScale(scale);
    }
    if (op->progress() >= kActivationProgress) op->allowSceneActivation = true;
    co_await NextFrame();
  }
}

}  // namespace hl
