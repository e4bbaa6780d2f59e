#include "content/GameScenes.h"

#include "content/GamePlayScene.h"
#include "content/ServiceObjects.h"
#include "content/SplashBackdrop.h"
#include "platform/scenes/SceneManager.h"
#include "progress/GameEnums.h"

namespace hl {

namespace {
void BuildSplashScene(Scene&) {
  BuildServiceObjects();
  BuildSplashBackdrop();
}
}  // namespace

void RegisterGameScenes() {
  SceneManager::Register(static_cast<int>(GameScenes::Splash), "Splash", BuildSplashScene);
  SceneManager::Register(static_cast<int>(GameScenes::MainMenu), "MainMenu", {});
  SceneManager::Register(static_cast<int>(GameScenes::GamePlay), "GamePlay",
                         [](Scene& scene) { BuildGamePlayScene(scene); });
}

}  // namespace hl
