/*
 * Queues prefab and data requests and finishes them from BeginFrame, so a caller gets control back
 * before any result arrives. InstantiateAsync and LoadData capture what they need and pass a
 * closure to Schedule; keys, parents and scenes are looked up when that closure runs, so
 * registrations made in between count. Prefab instances are tracked in a list of weak references,
 * which lets ReleaseInstance destroy just what this system made. Forced failures come in two
 * forms: a standing set read at completion, and counts used up at request time.
 */
#include "platform/assets/AssetSystem.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace hl {

// Creates the system on first use. It returns a reference, so with no engine there is nothing
// valid to hand back and the program stops.
AssetSystem& AssetSystem::Require() {
  Engine* engine = Engine::Current();
  if (!engine) {
    Debug::LogError("assets were asked for with no engine running");
    std::abort();
  }
  if (AssetSystem* s = engine->GetSystem<AssetSystem>()) return *s;
  return engine->AddSystem<AssetSystem>();
}

void AssetSystem::BeginFrame() {
  if (pending.empty()) return;
  const std::uint64_t now = Time::frameCount();
  dueNow.clear();
  std::size_t keep = 0;
  // Due requests move to dueNow and the rest close up in place; both keep their order, so requests
  // due in the same frame complete in the order they were made.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (pending[i].dueFrame <= now)
      dueNow.push_back(std::move(pending[i]));
    else
      pending[keep++] = std::move(pending[i]);
  }
  pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(keep), pending.end());
  // Completions may ask for more; those land in `pending` for a later frame.
  for (std::size_t i = 0; i < dueNow.size(); ++i) dueNow[i].complete();
  dueNow.clear();
}

namespace {
// A name that cannot be demangled is returned as it came. __cxa_demangle allocates its result with
// malloc, hence the free; freeing null does nothing.
std::string Readable(const char* typeName) {
  int status = 0;
  char* plain = abi::__cxa_demangle(typeName, nullptr, nullptr, &status);
  std::string out = (status == 0 && plain) ? plain : typeName;
  std::free(plain);
  return out;
}
}  // namespace

void AssetSystem::Schedule(std::function<void()> complete) {
  // With a latency of 2, a request made in frame 10 is due at the first BeginFrame whose count is
  // 12 or more.
  pending.push_back({Time::frameCount() + static_cast<std::uint64_t>(latency), std::move(complete)});
}

void AssetSystem::Register(const std::string& key, PrefabBuilder builder) {
  if (key.empty() || !builder) {
    Debug::LogError("a prefab builder was registered with no key or no builder ('", key, "')");
    return;
  }
  if (prefabs.count(key))
    Debug::LogWarning("the prefab builder for '", key, "' was registered again; the new one is used");
  prefabs[key] = std::move(builder);
}

InstantiateHandle AssetSystem::InstantiateAsync(const AssetReference& ref, Transform* parent,
                                                const Vector3* position, const Quaternion* rotation,
                                                InstantiateCallback callback) {
  InstantiateHandle handle = InstantiateHandle::Create();
  if (callback) handle.Completed().Add(nullptr, std::move(callback));
  auto request = std::make_shared<InstantiateRequest>();
  request->handle = handle;
  request->key = ref.key;
  // A parent decides the scene too, at completion; without one, the scene active now is remembered
  // by id, since it may be unloaded by then.
  if (parent) {
    request->hasParent = true;
    request->parent.Reset(parent->gameObject());
  } else if (Scene* active = Engine::Current()->ActiveScene()) {
    request->sceneId = active->id;
  }
  // Both or neither: a position without a rotation is ignored. The values are copied because the
  // pointers may not outlive the call.
  if (position && rotation) {
    request->hasPose = true;
    request->position = *position;
    request->rotation = *rotation;
  }
  // Used up at the request, so the failure hits the next request made and not an earlier one still
  // in flight.
  request->failNow = ConsumeFailNext(ref.key);
  Schedule([this, request] { Complete(*request); });
  return handle;
}

void AssetSystem::Complete(InstantiateRequest& r) {
  const std::string& key = r.key;
  if (key.empty()) {
    Debug::LogError("an asset was asked for with an unset asset reference");
    return Fail(r.handle, "the asset reference is not set");
  }
  auto found = prefabs.find(key);
  if (found == prefabs.end()) {
    Debug::LogError("no prefab is registered under the asset key '", key, "'");
    return Fail(r.handle, "no prefab is registered under the asset key '" + key + "'");
  }
  if (r.failNow || failing.count(key)) {
    Debug::LogError("the asset '", key, "' failed to load");
    return Fail(r.handle, "the asset '" + key + "' failed to load");
  }
  GameObject* parent = r.parent.Get();
  // hasParent tells a parent that has since gone from one that was not given; both read as null
  // here.
  if (r.hasParent && (!parent || parent->IsDestroying())) {
    Debug::LogWarning("'", key, "' was not made: its parent was destroyed before it loaded");
    return Fail(r.handle, "the parent of '" + key + "' was destroyed before it loaded");
  }
  Scene* scene = parent ? parent->scene() : FindScene(r.sceneId);
  if (!scene) {
    Debug::LogWarning("'", key, "' was not made: the scene it was asked for has been unloaded");
    return Fail(r.handle, "the scene '" + key + "' was asked for has been unloaded");
  }
  // Copied: a builder may register other prefabs, which can move the map's entries.
  PrefabBuilder builder = found->second;
  // A reason left here during Build replaces the general message below; clearing it first keeps an
  // earlier request's reason out.
  buildRefusal.clear();
  GameObject* root = Build(r, builder, scene);
  if (!root && !buildRefusal.empty()) return Fail(r.handle, std::exchange(buildRefusal, {}));
  if (!root) {
    Debug::LogError("the prefab builder for '", key, "' made nothing");
    return Fail(r.handle, "the prefab builder for '" + key + "' made nothing");
  }
  PruneInstances();
  // Recorded before Succeed, so a completion handler can already release the instance.
  instances.emplace_back(root);
  Succeed(r.handle, root);
}

GameObject* AssetSystem::Build(InstantiateRequest& r, const PrefabBuilder& builder, Scene* scene) {
  Engine& engine = *Engine::Current();
  Scene* wasActive = engine.ActiveScene();
  Transform* parent = r.hasParent ? &r.parent.Get()->transform() : nullptr;
  // Every field of the instance, its pose included, is set before any of its behaviours wakes up.
  engine.SetActiveScene(scene);
  engine.BeginDeferredAwake();
  GameObject* root = builder(parent);
  if (root && !root->IsDestroying()) {
    // The builder may ignore the parent it is given; the pose comes after the parenting so that
    // the move cannot disturb it.
    if (root->transform().parent() != parent) root->transform().SetParent(parent, false);
    if (r.hasPose) root->transform().SetPositionAndRotation(r.position, r.rotation);
  }
  engine.EndDeferredAwake();
  if (wasActive) engine.SetActiveScene(wasActive);
  // Checked again because behaviours woken by EndDeferredAwake may have destroyed their own root.
  if (root && root->IsDestroying()) return nullptr;
  return root;
}

Scene* AssetSystem::FindScene(std::uint64_t id) const {
  for (const auto& s : Engine::Current()->Scenes())
    if (s->id == id && s->isLoaded) return s.get();
  return nullptr;
}

bool AssetSystem::ReleaseInstance(GameObject* instance) {
  if (!instance) {
    Debug::LogWarning("ReleaseInstance was given no object");
    return false;
  }
  PruneInstances();
  auto it = std::find_if(instances.begin(), instances.end(),
                         [instance](const Ref<GameObject>& r) { return r.Get() == instance; });
  if (it == instances.end()) {
    // Only a live object may be named: the pointer may be left over from one already gone.
    const auto& objects = Engine::Current()->Objects();
    bool live = std::any_of(objects.begin(), objects.end(),
                            [instance](const auto& o) { return o.get() == instance; });
    if (live)
      Debug::LogWarning("ReleaseInstance: '", instance->name,
                        "' was not made by InstantiateAsync; left alone");
    else
      Debug::LogWarning("ReleaseInstance: the object no longer exists or was not made by InstantiateAsync");
    return false;
  }
  // Taken off the list first, so a second release of the same pointer is refused even if the
  // object is still being destroyed.
  instances.erase(it);
  Destroy(instance);
  return true;
}

bool AssetSystem::IsInstance(const GameObject* object) const {
  return object && std::any_of(instances.begin(), instances.end(),
                               [object](const Ref<GameObject>& r) { return r.Get() == object; });
}

void AssetSystem::PruneInstances() {
  std::erase_if(instances, [](const Ref<GameObject>& r) { return !r; });
}

void AssetSystem::SetFailure(const std::string& key, bool fail) {
  if (fail)
    failing.insert(key);
  else
    failing.erase(key);
}

void AssetSystem::FailNext(const std::string& key) { ++failNext[key]; }

// After two FailNext calls the count is 2: the first request lowers it to 1, the second removes
// the entry, and a third is unaffected.
bool AssetSystem::ConsumeFailNext(const std::string& key) {
  auto it = failNext.find(key);
  if (it == failNext.end()) return false;
  if (--it->second <= 0) failNext.erase(it);
  return true;
}

void AssetSystem::SetLatencyFrames(int frames) {
  if (frames < 1) {
    Debug::LogWarning("asset latency of ", frames,
                      " frames raised to 1: loads never complete inside the request");
    frames = 1;
  }
  latency = frames;
}

void AssetSystem::RegisterData(const std::string& key, std::type_index type, const char* typeName,
                               DataFactory factory) {
  if (key.empty() || !factory) {
    Debug::LogError("a data asset was registered with no key or no factory ('", key, "')");
    return;
  }
  DataEntry& e = dataAssets[key];
  e.type = type;
  e.typeName = Readable(typeName);
  e.factory = std::move(factory);
  // Drops an asset built under an earlier registration, so the next load runs the new factory.
  e.asset.reset();
}

// The factory runs on the first load that passes the checks, and later loads share that object,
// which the system keeps. The callback gets a null pointer and a message on failure, or the asset
// and an empty message.
void AssetSystem::LoadData(const std::string& key, std::type_index type, const char* typeName,
                           DataCallback done) {
  bool failNow = ConsumeFailNext(key);
  Schedule([this, key, type, typeName, failNow, done = std::move(done)] {
    auto it = dataAssets.find(key);
    std::string error;
    if (key.empty())
      error = "the asset reference is not set";
    else if (it == dataAssets.end())
      error = "no data asset is registered under the asset key '" + key + "'";
    else if (it->second.type != type)
      error = "the data asset '" + key + "' is a " + it->second.typeName + ", not a " + Readable(typeName);
    else if (failNow || failing.count(key))
      error = "the asset '" + key + "' failed to load";
    // An empty error here means the key was found, so the iterator may be used.
    if (error.empty() && !it->second.asset) {
      it->second.asset = it->second.factory();
      if (!it->second.asset) error = "the data asset '" + key + "' could not be built";
    }
    if (!error.empty()) {
      Debug::LogError(error);
      return done(nullptr, error);
    }
    done(it->second.asset.get(), error);
  });
}

}  // namespace hl
