#pragma once
// The engine system behind SceneManager: the scenes by build index, the queue of loads, and the record of
// the scenes entered.
//
// Loads are served one at a time in the order asked: only the first advances, and a load held back at 0.9
// holds back the ones behind it. Activation runs in BeginFrame, so the old scene's objects get OnDisable and
// OnDestroy, and the new scene's Awake and OnEnable, before anything else of that frame's updates.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/scenes/SceneLoadOperation.h"

namespace hl {

class Scene;

// Fills a freshly made, active scene with its objects; their Awake runs when it returns.
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneSystem : public EngineSystem {
 public:
  static constexpr int kDefaultLoadFrames = 3;

  // The running engine's scene system, added to it when it has none yet.
  static SceneSystem& Require();

  void BeginFrame() override;

  void Register(int index, std::string name, SceneBuilder builder);
  const std::string* NameOf(int index) const;
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index, int loadFrames);
  void SetLoadFrames(int frames);
  int LoadFrames() const { return loadFrames; }

  Event<Scene&> sceneLoaded;
  const std::vector<std::string>& EnteredScenes() const { return entered; }

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::string MissingReason(int index) const;
  void Finish(SceneLoadOperation& op);
  void FailLoad(SceneLoadOperation& op, std::string why);
  void Activate(SceneLoadOperation& op);

  std::map<int, Entry> registry;
  std::deque<std::shared_ptr<SceneLoadOperation>> queue;
  std::vector<std::string> entered;
  int loadFrames = kDefaultLoadFrames;
};

}  // namespace hl
