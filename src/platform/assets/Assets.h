#pragma once
// Asynchronous instantiation and release of prefabs by asset reference, and data assets loaded by key.
//
//   Assets::Register("Car_Sport", [](Transform* parent) { ...build under parent...; return root; });
//   InstantiateHandle h = Assets::InstantiateAsync(ref, parent, [](const InstantiateHandle& done) {...});
//   h.Completed().Add(this, &Garage::OnCarLoaded);   // skipped if this component is gone by then
//   ...
//   Assets::ReleaseInstance(h.Result());
//
// Completion comes on the main thread in a later frame than the request (the asset system's BeginFrame,
// `SetLatencyFrames` frames later, one by default). The builder runs with awakening deferred, so the
// instance's Awake calls see every field the builder set and the requested pose. An unknown key, a forced
// failure, a parent destroyed before completion or a scene unloaded before completion fail the operation
// (Status Failed, Result empty, a diagnostic in the log) and make nothing.
//
// Without a parent the instance goes to the scene that was active when it was asked for, and dies with it
// unless kept with DontDestroyOnLoad.
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/assets/AssetReference.h"
#include "platform/assets/AssetSystem.h"

namespace hl {

class Assets {
 public:
  static void Register(const std::string& key, PrefabBuilder builder) {
    Sys().Register(key, std::move(builder));
  }
  static bool IsRegistered(const std::string& key) { return Sys().IsRegistered(key); }
  // Inside a builder that returns null: the reason the operation fails with. The asker reports it, so the
  // reason is not logged twice.
  static void RefuseBuild(std::string why) { Sys().RefuseBuild(std::move(why)); }

  static InstantiateHandle InstantiateAsync(const AssetReference& ref, Transform* parent = nullptr,
                                            InstantiateCallback callback = {}) {
    return Sys().InstantiateAsync(ref, parent, nullptr, nullptr, std::move(callback));
  }
  // The pose is the instance root's world pose.
  static InstantiateHandle InstantiateAsync(const AssetReference& ref, Transform* parent,
                                            const Vector3& position, const Quaternion& rotation,
                                            InstantiateCallback callback = {}) {
    return Sys().InstantiateAsync(ref, parent, &position, &rotation, std::move(callback));
  }

  // Destroys (at the end of the frame) an instance root made by InstantiateAsync and returns true; anything
  // else, or an instance released already, is left alone with a warning and false.
  static bool ReleaseInstance(GameObject* instance) { return Sys().ReleaseInstance(instance); }

  // Test hooks.
  static void SetFailure(const std::string& key, bool fail) { Sys().SetFailure(key, fail); }
  static void FailNext(const std::string& key) { Sys().FailNext(key); }
  static void SetLatencyFrames(int frames) { Sys().SetLatencyFrames(frames); }

  // Data assets: built by `factory` on the first load, then the same object for the rest of the run.
  template <class T, class Factory>
  static void RegisterData(const std::string& key, Factory factory) {
    Sys().RegisterData(key, typeid(T), typeid(T).name(), [f = std::move(factory)]() -> std::shared_ptr<void> {
      return std::shared_ptr<T>(f());
    });
  }
  template <class T>
  static AsyncOperationHandle<T> LoadAssetAsync(
      const AssetReference& ref, std::function<void(const AsyncOperationHandle<T>&)> callback = {}) {
    AsyncOperationHandle<T> handle = AssetSystem::MakeOperation<T>();
    if (callback) handle.Completed().Add(nullptr, std::move(callback));
    Sys().LoadData(ref.key, typeid(T), typeid(T).name(), [handle](void* asset, const std::string& error) {
      if (asset)
        AssetSystem::Succeed(handle, static_cast<T*>(asset));
      else
        AssetSystem::Fail(handle, error);
    });
    return handle;
  }

 private:
  static AssetSystem& Sys() { return AssetSystem::Require(); }
};

}  // namespace hl
