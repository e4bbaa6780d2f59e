/*
 * Drives the frame loop and the life of components, from Awake through OnEnable and Start to
 * OnDisable and OnDestroy. An activated component waits in startQueue until FlushStarts moves it
 * to live, the list that the update phases walk. Each component stores its index in either list,
 * so leaving one means nulling a slot, which keeps running loops and other indices valid until
 * CompactLive closes the gaps. Destroy requests are queued and carried out after rendering, while
 * unloading a scene or ending the engine destroys objects directly.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace hl {
namespace {
Engine* gEngine = nullptr;
// Slack on the fixed-step accumulator: fifty frames of 0.02 s must give exactly fifty steps.
constexpr double kStepSlack = 1e-7;

using PhaseClock = std::chrono::steady_clock;
double Seconds(PhaseClock::time_point from, PhaseClock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}
}  // namespace

Engine::Engine() {
  if (gEngine) {
    Debug::LogError("a second engine was created while one is running");
    std::abort();
  }
  gEngine = this;
  // The clock is static and outlives an engine, so each new engine resets it.
  Time::state = Time::State{};
  keepAlive = CreateScene("DontDestroyOnLoad", -1);
  active = CreateScene("Untitled", -1);
  live.reserve(4096);
  startQueue.reserve(1024);
}

Engine::~Engine() {
  // Objects go first: their OnDestroy may still reach the systems (physics, audio) they registered with.
  while (!objects.empty()) {
    // Destroying from the root takes the whole tree, which can remove many entries, so the last
    // object is looked up afresh each round.
    GameObject* root = objects.back()->transform().root()->gameObject();
    DestroyObjectNow(*root);
  }
  routines.StopAll();
  while (!systems.empty()) systems.pop_back();
  scenes.clear();
  gEngine = nullptr;
}

Engine* Engine::Current() { return gEngine; }

void Engine::Frame(float realDelta) {
  Time::State& st = Time::state;
  // Written as a negated test so that NaN, which fails every comparison, becomes zero along with
  // negative values.
  if (!(realDelta >= 0.0f)) realDelta = 0.0f;
  st.unscaledDeltaTime = realDelta;
  st.unscaledTime += realDelta;
  // The cap limits game time only; unscaledTime above has already taken the full delta.
  st.deltaTime = std::min(realDelta, Time::kMaximumDeltaTime) * st.timeScale;
  st.time += st.deltaTime;
  ++st.frameCount;

  const PhaseClock::time_point begin = PhaseClock::now();
  // Cleared before the phases because RunFixedSteps adds to the physics time step by step.
  phaseTimes = {};
  ForEachSystem([&](EngineSystem& s) { s.BeginFrame(); });
  FlushStarts();
  RunFixedSteps();
  FlushStarts();
  ForEachRunning([](Component& c) { c.Update(); });
  routines.Tick(st.frameCount, st.time, st.unscaledTime);
  ForEachSystem([&](EngineSystem& s) { s.Animate(); });
  ForEachRunning([](Component& c) { c.LateUpdate(); });
  const PhaseClock::time_point renderBegin = PhaseClock::now();
  ForEachSystem([&](EngineSystem& s) { s.Render(); });
  const PhaseClock::time_point renderEnd = PhaseClock::now();
  FlushDestroyed();
  ForEachSystem([&](EngineSystem& s) { s.EndFrame(); });
  phaseTimes.render = Seconds(renderBegin, renderEnd);
  // Logic time is what remains of the frame, so FixedUpdate calls count here and not as physics.
  phaseTimes.logic = Seconds(begin, PhaseClock::now()) - phaseTimes.render - phaseTimes.physics;
}

void Engine::SetFixedStepPhase(double seconds) {
  fixedAccumulator = std::clamp(seconds, 0.0, static_cast<double>(Time::kFixedDeltaTime));
  // The step clock reads the frame clock less the phase, as in a fresh engine; float steps let the two
  // drift apart by about a microsecond a minute, which is enough to move a wait that ends on a frame.
  Time::state.fixedTime = Time::state.time - fixedAccumulator;
}

void Engine::RunFixedSteps() {
  Time::State& st = Time::state;
  fixedAccumulator += st.deltaTime;
  // Starting from zero, a 0.05 s frame runs two steps of 0.02 s and carries 0.01 s to the next
  // frame.
  while (fixedAccumulator + kStepSlack >= Time::kFixedDeltaTime) {
    fixedAccumulator -= Time::kFixedDeltaTime;
    // A component made during one step gets its Start before the next step's FixedUpdate.
    FlushStarts();
    st.inFixedStep = true;
    st.fixedTime += Time::kFixedDeltaTime;
    ForEachRunning([](Component& c) { c.FixedUpdate(); });
    const PhaseClock::time_point stepBegin = PhaseClock::now();
    ForEachSystem([&](EngineSystem& s) { s.FixedStep(Time::kFixedDeltaTime); });
    phaseTimes.physics += Seconds(stepBegin, PhaseClock::now());
    ++phaseTimes.fixedSteps;
    st.inFixedStep = false;
  }
  // The slack can admit a step slightly early and leave a tiny negative remainder, which is
  // dropped here.
  if (fixedAccumulator < 0.0) fixedAccumulator = 0.0;
}

// By index: a system may be added during a phase (a scene builder waking the first audio source adds the
// audio system), which would invalidate iterators; the new system joins the phase at once.
template <class F>
void Engine::ForEachSystem(F&& call) {
  for (std::size_t i = 0; i < systems.size(); ++i) call(*systems[i]);
}

template <class F>
void Engine::ForEachRunning(F&& call) {
  // The size is read again each round because callbacks can append: a started component that is
  // switched back on joins the pass under way. Slots nulled by deactivation are skipped.
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (Component* c = live[i]) call(*c);
  }
}

// Start may activate further components; they land at the end of the queue and are started in this
// same flush.
void Engine::FlushStarts() {
  for (std::size_t i = 0; i < startQueue.size(); ++i) {
    Component* c = startQueue[i];
    if (!c) continue;
    startQueue[i] = nullptr;
    // The queue slot is given up before Start runs, so a deactivation inside Start does not touch
    // the queue.
    c->startIndex = -1;
    if (!c->running || c->started) continue;
    // An object asked to go away (a duplicate singleton destroying itself in Awake) never starts.
    if (c->destroying || c->owner->IsDestroying()) continue;
    // Set before the call so that a component switched off and on again inside its own Start goes
    // to the live list, not back into the queue.
    c->started = true;
    c->Start();
    // Start may have switched the component off, or off and on again, in which case it already has
    // a live slot.
    if (c->running && c->liveIndex < 0) {
      c->liveIndex = static_cast<std::int32_t>(live.size());
      live.push_back(c);
    }
  }
  startQueue.clear();
}

// Takes a component as far as its state allows: Awake first, then OnEnable, then a place in the
// live list if it has started before or in the start queue if not. Calls for a component that is
// already running, disabled or under an inactive object change nothing once it is awake.
void Engine::ComponentActivated(Component& c) {
  if (c.destroying) return;
  if (!c.awoken) {
    if (deferDepth > 0) {
      awakeQueue.push_back(&c);
      return;
    }
    Wake(c);
    return;
  }
  if (c.running || !c.enabledFlag || !c.owner->activeInHierarchy()) return;
  // Set before OnEnable so that a nested activation returns early and a nested deactivation is
  // seen by the check below.
  c.running = true;
  c.OnEnable();
  if (!c.running) return;  // OnEnable switched it off again
  if (c.started) {
    if (c.liveIndex < 0) {
      c.liveIndex = static_cast<std::int32_t>(live.size());
      live.push_back(&c);
    }
  } else if (c.startIndex < 0) {
    c.startIndex = static_cast<std::int32_t>(startQueue.size());
    startQueue.push_back(&c);
  }
}

void Engine::Wake(Component& c) {
  // Marked first, so an activation caused by Awake itself cannot run Awake a second time.
  c.awoken = true;
  c.Awake();
  ComponentActivated(c);
}

void Engine::ComponentDeactivated(Component& c) {
  if (!c.running) return;
  c.running = false;
  if (c.liveIndex >= 0) {
    live[static_cast<std::size_t>(c.liveIndex)] = nullptr;
    c.liveIndex = -1;
    liveHasHoles = true;
  }
  if (c.startIndex >= 0) {
    startQueue[static_cast<std::size_t>(c.startIndex)] = nullptr;
    c.startIndex = -1;
  }
  // Called last, when both slots are released, so a callback that reactivates the component finds
  // consistent bookkeeping.
  c.OnDisable();
}

void Engine::BeginDeferredAwake() { ++deferDepth; }

void Engine::EndDeferredAwake() {
  // Deferrals nest, and only the outermost end wakes the queue. An end without a matching begin is
  // ignored.
  if (deferDepth == 0 || --deferDepth > 0) return;
  // Queue entries are checked for life: a builder may have destroyed what it made.
  std::vector<Ref<Component>> pending;
  pending.reserve(awakeQueue.size());
  for (Component* c : awakeQueue) pending.emplace_back(c);
  // Emptied before any Awake runs, so components deferred by those callbacks collect in a fresh
  // queue.
  awakeQueue.clear();
  for (Ref<Component>& r : pending) {
    Component* c = r.Get();
    // A component can be queued twice if its object was switched off and on while deferred; the
    // awoken test lets it wake once. One whose object is inactive now is left for its next
    // activation.
    if (c && !c->awoken && !c->destroying && c->owner->activeInHierarchy()) Wake(*c);
  }
}

Scene* Engine::CreateScene(const std::string& name, int buildIndex) {
  scenes.push_back(std::make_unique<Scene>(name, buildIndex));
  return scenes.back().get();
}

void Engine::SetActiveScene(Scene* scene) {
  if (scene) active = scene;
}

void Engine::UnloadScene(Scene* scene) {
  if (!scene || scene == keepAlive) return;
  scene->isLoaded = false;
  // The search restarts after each root because removal reorders the object list and callbacks may
  // change it.
  for (;;) {
    GameObject* root = nullptr;
    for (auto& o : objects) {
      if (o->scene() == scene && !o->transform().parent()) {
        root = o.get();
        break;
      }
    }
    if (!root) break;
    DestroyObjectNow(*root);
  }
  // The next NewObject call without a scene creates a new active one.
  if (active == scene) active = nullptr;
  std::erase_if(scenes, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
}

GameObject* Engine::NewObject(std::string name, Scene* scene) {
  if (!scene) {
    if (!active) active = CreateScene("Untitled", -1);
    scene = active;
  }
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  go->ownerScene = scene;
  // Kept equal to the object's position in the list, so RemoveObject needs no search.
  go->engineIndex = static_cast<std::int32_t>(objects.size());
  go->activeInTree = true;
  GameObject* raw = go.get();
  objects.push_back(std::move(go));
  return raw;
}

void Engine::MoveToScene(GameObject& root, Scene* scene) {
  root.ownerScene = scene;
  Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) MoveToScene(*t.GetChild(i)->gameObject(), scene);
}

// A delayed request leaves the target unmarked and fully working until it is due. An immediate one
// marks it at once, which makes repeated requests harmless, but the object stays in memory until
// FlushDestroyed. Slot and generation are stored so that a target which died in the meantime is
// recognised without touching its pointer.
void Engine::RequestDestroy(Object* target, float delay) {
  if (!target || target->destroying) return;
  if (delay > 0.0f) {
    delayedDestroys.push_back({target, target->LifeSlot(), target->LifeGeneration(), Time::time() + delay});
    return;
  }
  target->destroying = true;
  destroyQueue.push_back({target, target->LifeSlot(), target->LifeGeneration(), 0.0});
}

void Engine::FlushDestroyed() {
  const double now = Time::time();
  for (std::size_t i = 0; i < delayedDestroys.size();) {
    PendingDestroy& d = delayedDestroys[i];
    bool alive = Object::IsAlive(d.slot, d.generation);
    if (alive && now + kStepSlack < d.due) {
      ++i;
      continue;
    }
    // Copied out before the last entry overwrites this slot. The index does not advance, so the
    // entry moved in is examined next.
    Object* target = alive ? d.target : nullptr;
    delayedDestroys[i] = delayedDestroys.back();
    delayedDestroys.pop_back();
    if (target) RequestDestroy(target, 0.0f);
  }
  // Callbacks run by this loop may request more destruction; those requests go to the other vector
  // and are handled in the next round, until none are left.
  while (!destroyQueue.empty()) {
    std::swap(destroyQueue, destroyScratch);
    for (PendingDestroy& d : destroyScratch) {
      // An earlier entry may already have removed this target, as when a parent and its child were
      // both queued.
      if (!Object::IsAlive(d.slot, d.generation)) continue;
      if (auto* go = dynamic_cast<GameObject*>(d.target)) DestroyObjectNow(*go);
      else if (auto* c = dynamic_cast<Component*>(d.target)) DestroyComponentNow(*c);
    }
    destroyScratch.clear();
  }
  CompactLive();
}

namespace {
void DeactivateTree(Engine& engine, GameObject& go) {
  if (go.activeInHierarchy()) {
    for (std::size_t i = 0; i < go.Components().size(); ++i) {
      Component* c = go.Components()[i].get();
      engine.ComponentDeactivated(*c);
      engine.Routines().StopAllOwnedBy(c);
    }
  }
  Transform& t = go.transform();
  for (int i = 0; i < t.childCount(); ++i) DeactivateTree(engine, *t.GetChild(i)->gameObject());
}

void CallOnDestroyTree(Engine& engine, GameObject& go, std::vector<Component*>& awoken) {
  awoken.clear();
  for (const auto& c : go.Components()) awoken.push_back(c.get());
  // Walks a copy, so components added by an OnDestroy do not disturb the loop. The recursion
  // starts after the loop ends, which lets all levels share one buffer.
  for (Component* c : awoken) {
    engine.Routines().StopAllOwnedBy(c);
    if (c->IsAwake()) c->OnDestroy();
  }
  Transform& t = go.transform();
  for (int i = 0; i < t.childCount(); ++i) CallOnDestroyTree(engine, *t.GetChild(i)->gameObject(), awoken);
}
}  // namespace

// Runs OnDisable over the whole tree, then OnDestroy over the whole tree, and frees memory last,
// so callbacks can still reach the other objects of the tree.
void Engine::DestroyObjectNow(GameObject& go) {
  go.destroying = true;
  go.activeFlag = false;
  DeactivateTree(*this, go);
  go.activeInTree = false;
  std::vector<Component*> scratch;
  CallOnDestroyTree(*this, go, scratch);
  RemoveObject(go);
}

void Engine::RemoveObject(GameObject& go) {
  Transform& t = go.transform();
  while (t.childCount() > 0) RemoveObject(*t.GetChild(t.childCount() - 1)->gameObject());
  // Unlinking from the parent is also what makes the parent's own child loop come to an end.
  if (Transform* p = t.parent()) std::erase(p->children, &t);
  t.parentT = nullptr;
  std::size_t index = static_cast<std::size_t>(go.engineIndex);
  std::unique_ptr<GameObject> doomed = std::move(objects[index]);
  // The last object fills the gap: removing index 2 of 5 moves the object at 4 into slot 2 and
  // updates its index. Object order is therefore not creation order.
  if (index + 1 != objects.size()) {
    objects[index] = std::move(objects.back());
    objects[index]->engineIndex = static_cast<std::int32_t>(index);
  }
  objects.pop_back();
  // Callbacks during teardown may have activated components again, so remaining slots are nulled
  // before the object is freed on return.
  for (const auto& c : doomed->components) {
    if (c->liveIndex >= 0) {
      live[static_cast<std::size_t>(c->liveIndex)] = nullptr;
      liveHasHoles = true;
    }
    if (c->startIndex >= 0) startQueue[static_cast<std::size_t>(c->startIndex)] = nullptr;
  }
}

void Engine::DestroyComponentNow(Component& c) {
  c.destroying = true;
  ComponentDeactivated(c);
  routines.StopAllOwnedBy(&c);
  if (c.awoken) c.OnDestroy();
  // Read before the erase, which frees the component.
  GameObject* go = c.owner;
  std::erase_if(go->components, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  go->Restamp();
}

// Closes gaps without changing the order: A, null, B becomes A, B, and B's index goes from 2 to 1.
// It runs after the update phases, since moving entries during such a loop would skip components.
void Engine::CompactLive() {
  if (!liveHasHoles) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (Component* c = live[i]) {
      c->liveIndex = static_cast<std::int32_t>(out);
      live[out++] = c;
    }
  }
  live.resize(out);
  liveHasHoles = false;
}

int Engine::RunningComponentCount() const {
  int n = 0;
  for (Component* c : live) n += c ? 1 : 0;
  return n;
}

namespace {
template <class F>
void Broadcast(const std::vector<std::unique_ptr<GameObject>>& objects, F&& call) {
  // The count is fixed at the start, so objects created by a callback are not told; the second
  // bound covers a list that shrinks meanwhile.
  const std::size_t count = objects.size();
  for (std::size_t i = 0; i < count && i < objects.size(); ++i) {
    GameObject* go = objects[i].get();
    if (!go->activeInHierarchy()) continue;
    for (std::size_t k = 0; k < go->Components().size(); ++k) {
      Component* c = go->Components()[k].get();
      if (c->isActiveAndEnabled()) call(*c);
    }
  }
}
}  // namespace

void Engine::SetApplicationFocus(bool hasFocus) {
  Broadcast(objects, [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}
void Engine::SetApplicationPause(bool paused) {
  Broadcast(objects, [paused](Component& c) { c.OnApplicationPause(paused); });
}
void Engine::NotifyQuit() {
  Broadcast(objects, [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace hl
