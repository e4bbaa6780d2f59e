#pragma once
// Scenes by build index (Splash = 0, MainMenu = 1, GamePlay = 2 for this game), each made by a builder.
//
//   SceneManager::Register(2, "GamePlay", BuildGamePlay);
//   auto op = SceneManager::LoadSceneAsync(2);
//   op->allowSceneActivation = false;      // the loading screen lets it in once progress reaches 0.9
//
// Activating a scene unloads the current one (every object not kept with DontDestroyOnLoad gets OnDisable,
// then OnDestroy), makes the new scene and makes it active, runs its builder with awakening deferred (so
// every field is set before any Awake), records its name and raises sceneLoaded. An index with no builder
// fails with a diagnostic naming it and leaves the current scene as it is.
#include <memory>
#include <string>
#include <vector>

#include "platform/scenes/SceneSystem.h"

namespace hl {

class SceneManager {
 public:
  // An empty builder makes the name known without the scene: loading it says it is not built yet.
  static void Register(int index, std::string name, SceneBuilder builder) {
    Sys().Register(index, std::move(name), std::move(builder));
  }

  // Loads over a few frames (SetLoadFrames, 3 by default); see SceneLoadOperation.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index) {
    SceneSystem& s = Sys();
    return s.LoadSceneAsync(index, s.LoadFrames());
  }
  // Replaces the current scene at the start of the next frame.
  static void LoadScene(int index) { Sys().LoadSceneAsync(index, 1); }

  static Scene* GetActiveScene() { return Engine::Current()->ActiveScene(); }
  static const std::string* SceneName(int index) { return Sys().NameOf(index); }
  static Event<Scene&>& sceneLoaded() { return Sys().sceneLoaded; }
  // The names of the scenes entered, in order (the headless report's "scenes").
  static const std::vector<std::string>& EnteredScenes() { return Sys().EnteredScenes(); }
  static void SetLoadFrames(int frames) { Sys().SetLoadFrames(frames); }

 private:
  static SceneSystem& Sys() { return SceneSystem::Require(); }
};

}  // namespace hl
