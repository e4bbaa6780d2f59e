/*
 * Queues scene loads, advances the first of them one step per frame, and swaps the engine's active
 * scene for the one its builder fills. A request only records an operation; BeginFrame later
 * counts its frames, waits for allowSceneActivation and hands it to Activate. Failed and
 * successful loads both end in Finish, so a caller waiting for the result is answered either way.
 * A request for an unknown or unbuilt scene goes through the same queue and so keeps its place in
 * the order.
 */
#include "platform/scenes/SceneSystem.h"

#include <cstdlib>

#include "platform/core/Debug.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace hl {

SceneSystem& SceneSystem::Require() {
  Engine* engine = Engine::Current();
  if (!engine) {
    Debug::LogError("scenes were asked for with no engine running");
    std::abort();
  }
  if (SceneSystem* s = engine->GetSystem<SceneSystem>()) return *s;
  return engine->AddSystem<SceneSystem>();
}

void SceneSystem::Register(int index, std::string name, SceneBuilder builder) {
  if (index < 0) {
    Debug::LogError("scene '", name, "' was registered with the negative index ", index);
    return;
  }
  // Registering an index again replaces its name and builder; a load already waiting uses the new
  // ones, because Activate looks them up late.
  registry[index] = Entry{std::move(name), std::move(builder)};
}

// The pointer leads into the map entry: registering other indices leaves it valid, registering
// this one again changes the text behind it.
const std::string* SceneSystem::NameOf(int index) const {
  auto it = registry.find(index);
  return it == registry.end() ? nullptr : &it->second.name;
}

// Serves as both test and message: an empty result means the scene can be built.
std::string SceneSystem::MissingReason(int index) const {
  auto it = registry.find(index);
  if (it == registry.end()) return "no scene with index " + std::to_string(index);
  if (!it->second.builder)
    return "scene " + std::to_string(index) + " (" + it->second.name + ") is not built yet";
  return {};
}

std::shared_ptr<SceneLoadOperation> SceneSystem::LoadSceneAsync(int index, int frames) {
  auto op = std::make_shared<SceneLoadOperation>(index);
  op->requestFrame = Time::frameCount();
  op->framesNeeded = frames < 1 ? 1 : frames;
  std::string why = MissingReason(index);
  if (!why.empty()) {
    // Said at once, where the caller can see it; the operation still ends on a later frame.
    Debug::LogError("scene load failed: ", why);
    op->errorText = std::move(why);
    op->failure = true;
  }
  queue.push_back(op);
  return op;
}

void SceneSystem::SetLoadFrames(int frames) {
  if (frames < 1) Debug::LogWarning("scene loads take at least one frame; ", frames, " raised to 1");
  loadFrames = frames < 1 ? 1 : frames;
}

void SceneSystem::BeginFrame() {
  const std::uint64_t now = Time::frameCount();
  while (!queue.empty()) {
    // This copy keeps the operation alive once it is popped. Both paths pop before any callback
    // runs, so a callback may queue another load.
    std::shared_ptr<SceneLoadOperation> op = queue.front();
    if (op->requestFrame >= now) return;  // asked for during this frame: starts next frame
    if (op->failure) {
      queue.pop_front();
      Finish(*op);
      // A failed load uses up no frame; the next one in the queue is looked at straight away.
      continue;
    }
    if (op->framesLoaded < op->framesNeeded) {
      ++op->framesLoaded;
      // With 3 frames needed and a request in frame 10, progress is 0.3 in frame 11, 0.6 in 12 and
      // 0.9 in 13, where activation may follow at once. The last step is the literal 0.9f, so
      // rounding cannot leave it just short of a caller's comparison with 0.9f.
      op->progressValue = op->framesLoaded == op->framesNeeded ? 0.9f
                                                               : 0.9f * static_cast<float>(op->framesLoaded) /
                                                                     static_cast<float>(op->framesNeeded);
    }
    if (op->framesLoaded < op->framesNeeded || !op->allowSceneActivation) return;
    queue.pop_front();
    Activate(*op);
    return;  // the next load starts on the next frame
  }
}

void SceneSystem::FailLoad(SceneLoadOperation& op, std::string why) {
  Debug::LogError("scene load failed: ", why);
  op.errorText = std::move(why);
  op.failure = true;
  Finish(op);
}

void SceneSystem::Finish(SceneLoadOperation& op) {
  // Set before the callbacks so that they see a finished operation.
  op.done = true;
  op.completed.Invoke(op);
  op.completed.Clear();
}

void SceneSystem::Activate(SceneLoadOperation& op) {
  // Checked again: the registration may have changed while the load waited.
  std::string why = MissingReason(op.buildIndex);
  if (!why.empty()) return FailLoad(op, std::move(why));
  const Entry& entry = registry.at(op.buildIndex);
  const std::string name = entry.name;
  SceneBuilder builder = entry.builder;  // copied: a builder may register scenes

  Engine& engine = *Engine::Current();
  if (Scene* old = engine.ActiveScene()) engine.UnloadScene(old);
  Scene* scene = engine.CreateScene(name, op.buildIndex);
  engine.SetActiveScene(scene);
  entered.push_back(name);
  engine.BeginDeferredAwake();
  builder(*scene);
  // The new objects awaken here, before sceneLoaded and completed are raised, so listeners find
  // them ready.
  engine.EndDeferredAwake();

  op.progressValue = 1.0f;
  sceneLoaded.Invoke(*scene);
  Finish(op);
}

}  // namespace hl
