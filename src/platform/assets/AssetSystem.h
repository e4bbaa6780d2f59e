#pragma once
// The engine system behind Assets: the registry of prefab builders and data assets, the operations waiting
// for their frame, and the instances it made (so that ReleaseInstance can tell them from anything else).
//
// Requests complete in BeginFrame, `latencyFrames` frames after the frame they were made in (at least one),
// in the order they were made. A request made while completions run (a layout whose callback asks for the
// car) waits for a later frame like any other.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"

namespace hl {

using PrefabBuilder = std::function<GameObject*(Transform* parent)>;
using InstantiateHandle = AsyncOperationHandle<GameObject>;
using InstantiateCallback = std::function<void(const InstantiateHandle&)>;

class AssetSystem : public EngineSystem {
 public:
  // The running engine's asset system, added to it when it has none yet.
  static AssetSystem& Require();

  void BeginFrame() override;

  void Register(const std::string& key, PrefabBuilder builder);
  bool IsRegistered(const std::string& key) const { return prefabs.count(key) > 0; }
  // Called by a builder that makes nothing: `why` becomes the operation's error, and the asset system leaves
  // the reporting to whoever asked for the prefab.
  void RefuseBuild(std::string why) { buildRefusal = std::move(why); }
  InstantiateHandle InstantiateAsync(const AssetReference& ref, Transform* parent, const Vector3* position,
                                     const Quaternion* rotation, InstantiateCallback callback);
  bool ReleaseInstance(GameObject* instance);
  bool IsInstance(const GameObject* object) const;

  // Test hooks: a key that always fails to load while set, or fails its next request only.
  void SetFailure(const std::string& key, bool fail);
  void FailNext(const std::string& key);
  void SetLatencyFrames(int frames);
  int LatencyFrames() const { return latency; }
  int PendingCount() const { return static_cast<int>(pending.size()); }

  // Data assets, type-erased; Assets wraps these in typed calls.
  using DataFactory = std::function<std::shared_ptr<void>()>;
  using DataCallback = std::function<void(void* asset, const std::string& error)>;
  void RegisterData(const std::string& key, std::type_index type, const char* typeName, DataFactory factory);
  void LoadData(const std::string& key, std::type_index type, const char* typeName, DataCallback done);

  template <class T>
  static AsyncOperationHandle<T> MakeOperation() {
    return AsyncOperationHandle<T>::Create();
  }
  template <class T>
  static void Succeed(const AsyncOperationHandle<T>& h, T* value) {
    h.Succeed(value);
  }
  template <class T>
  static void Fail(const AsyncOperationHandle<T>& h, std::string why) {
    h.Fail(std::move(why));
  }

 private:
  struct InstantiateRequest {
    InstantiateHandle handle;
    std::string key;
    bool hasParent = false;
    Ref<GameObject> parent;
    std::uint64_t sceneId = 0;  // the scene it goes into when it has no parent
    bool hasPose = false;
    Vector3 position{0.0f};
    Quaternion rotation{1, 0, 0, 0};
    bool failNow = false;
  };
  struct Pending {
    std::uint64_t dueFrame = 0;
    std::function<void()> complete;
  };
  struct DataEntry {
    std::type_index type = typeid(void);
    std::string typeName;
    DataFactory factory;
    std::shared_ptr<void> asset;  // built on first load, then kept for the run
  };

  void Schedule(std::function<void()> complete);
  void Complete(InstantiateRequest& request);
  GameObject* Build(InstantiateRequest& request, const PrefabBuilder& builder, Scene* scene);
  Scene* FindScene(std::uint64_t id) const;
  bool ConsumeFailNext(const std::string& key);
  void PruneInstances();

  std::unordered_map<std::string, PrefabBuilder> prefabs;
  std::unordered_map<std::string, DataEntry> dataAssets;
  std::unordered_set<std::string> failing;
  std::unordered_map<std::string, int> failNext;
  std::vector<Pending> pending, dueNow;
  std::vector<Ref<GameObject>> instances;
  int latency = 1;
  std::string buildRefusal;  // set by a builder during its call, see RefuseBuild
};

}  // namespace hl
