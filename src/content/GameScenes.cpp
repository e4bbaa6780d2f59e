/*
 * Links three build indices and names to the functions that fill those scenes, so that loading a
 * scene runs code to build it. The splash builder lives here; the other two are forwarded.
 */
#include "content/GameScenes.h"

#include "content/GameData.h"
#include "content/GamePlayScene.h"
#include "content/MainMenuScene.h"
#include "content/ServiceObjects.h"
#include "content/SplashBackdrop.h"
#include "content/SplashScreenBuilder.h"
#include "platform/scenes/SceneManager.h"
#include "progress/GameEnums.h"

namespace hl {

namespace {
// Without game data the screen gets a null manager, not a member address taken through a null
// pointer.
void BuildSplashScene(Scene&) {
  BuildServiceObjects();
  BuildSplashBackdrop();
  GameData* data = GameData::Current();
  BuildSplashScreen(data ? &data->globalManager : nullptr);
}
}  // namespace

void RegisterGameScenes() {
  SceneManager::Register(static_cast<int>(GameScenes::Splash), "Splash", BuildSplashScene);
  // The lambda drops the builder's second argument, so game data is looked up when the scene is
  // built, not at registration.
  SceneManager::Register(static_cast<int>(GameScenes::MainMenu), "MainMenu",
                         [](Scene& scene) { BuildMainMenuScene(scene); });
  SceneManager::Register(static_cast<int>(GameScenes::GamePlay), "GamePlay",
                         [](Scene& scene) { BuildGamePlayScene(scene); });
}

}  // namespace hl
