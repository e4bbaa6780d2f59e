#pragma once
// The engine: owns the scene objects, runs the frame loop, and hosts the systems (physics, tweens, input,
// rendering, audio, scene loading) that plug into it.
//
// One frame, in this order (pinned by a test that records the callbacks):
//   1. systems' BeginFrame (input, interface events, scene activation)
//   2. Start of components that have not started yet
//   3. fixed steps due by scaled time; each: FixedUpdate of every component, then systems' FixedStep
//      (the physics step and its trigger/contact callbacks)
//   4. Update of every component
//   5. step sequences resumed
//   6. systems' Animate (tweens, animators)
//   7. LateUpdate of every component
//   8. systems' Render
//   9. objects and components destroyed during the frame are removed; systems' EndFrame
//
// Only one engine exists at a time; Engine::Current() reaches it from static facades such as Time.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/FramePhaseTimes.h"
#include "platform/core/Routine.h"

namespace hl {

class Component;
class GameObject;
class Object;
class Scene;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame() {}
  virtual void FixedStep(float /*step*/) {}
  virtual void Animate() {}
  virtual void Render() {}
  virtual void EndFrame() {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // Runs one frame that took `realDelta` seconds of real time.
  void Frame(float realDelta);

  template <class T, class... A>
  T& AddSystem(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    systems.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  RoutineScheduler& Routines() { return routines; }
  // How long the phases of the last finished frame took.
  const FramePhaseTimes& LastFrameTimes() const { return phaseTimes; }
  // Game time carried towards the next fixed step, in seconds [0, fixed step). A race that must start the
  // same way twice puts its physics back in the same phase against the frames; setting it also sets the
  // step clock (Time::fixedTime) to the frame clock less the phase.
  double fixedStepPhase() const { return fixedAccumulator; }
  void SetFixedStepPhase(double seconds);

  // Scenes. Objects are created in the active scene; the keep-alive scene holds objects that survive loads.
  Scene* ActiveScene() const { return active; }
  Scene* CreateScene(const std::string& name, int buildIndex);
  void SetActiveScene(Scene* scene);
  // Destroys every object of the scene at once (OnDisable, then OnDestroy) and forgets the scene.
  void UnloadScene(Scene* scene);
  Scene* KeepAliveScene() const { return keepAlive; }
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }

  // While deferred, new components are not awoken; EndDeferredAwake awakens them in creation order, as a
  // scene or prefab whose fields were all set before any of its behaviours woke up.
  void BeginDeferredAwake();
  void EndDeferredAwake();

  void SetApplicationFocus(bool hasFocus);
  void SetApplicationPause(bool paused);
  void NotifyQuit();

  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
  int RunningComponentCount() const;

  // Used by GameObject and Component.
  GameObject* NewObject(std::string name, Scene* scene);
  void ComponentActivated(Component& c);    // may need Awake, OnEnable
  void ComponentDeactivated(Component& c);  // OnDisable
  void RequestDestroy(Object* target, float delay);
  void MoveToScene(GameObject& root, Scene* scene);

 private:
  void FlushStarts();
  void RunFixedSteps();
  void FlushDestroyed();
  void DestroyObjectNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void RemoveObject(GameObject& go);
  void CompactLive();
  void Wake(Component& c);
  template <class F>
  void ForEachRunning(F&& call);
  template <class F>
  void ForEachSystem(F&& call);

  struct PendingDestroy {
    Object* target;
    std::uint32_t slot, generation;
    double due;
  };

  RoutineScheduler routines;
  std::vector<std::unique_ptr<EngineSystem>> systems;
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<std::unique_ptr<Scene>> scenes;
  Scene* active = nullptr;
  Scene* keepAlive = nullptr;
  std::vector<Component*> live;        // started and running, in the order they started
  std::vector<Component*> startQueue;  // running, waiting for Start
  std::vector<Component*> awakeQueue;  // added while awakening was deferred
  std::vector<PendingDestroy> destroyQueue, destroyScratch, delayedDestroys;
  int deferDepth = 0;
  bool liveHasHoles = false;
  double fixedAccumulator = 0.0;
  FramePhaseTimes phaseTimes;
};

}  // namespace hl
