/*
 * Carries the engine's pause callbacks to the subscribers: a component on an object that outlives
 * scene loads calls Notify, which raises the shared event from a worker task. Engine pauses go
 * unheard until Watch has created that object.
 */
#include "platform/sdk/AppStateNotifier.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/SdkDispatcher.h"

namespace hl {
namespace {

class AppStateWatcher : public Component {
 public:
  void OnApplicationPause(bool paused) override {
    AppStateNotifier::Notify(paused ? AppState::Background : AppState::Foreground);
  }
};

Ref<GameObject>& Watcher() {
  static Ref<GameObject> watcher;
  return watcher;
}

}  // namespace

SdkEvent<AppState>& AppStateNotifier::AppStateChanged() {
  static SdkEvent<AppState> event;
  return event;
}

void AppStateNotifier::Watch() {
  // The watcher object is created on the main thread, so a call from elsewhere posts itself there.
  if (!SdkDispatcher::IsMainThread()) {
    AdNetworkSdk::RunOnMainThread([] { Watch(); });
    return;
  }
  // Without a running engine nothing is recorded, so a later call can still create the watcher.
  if (Watcher() || !Engine::Current()) return;
  GameObject* go = GameObject::Create("AdNetworkAppState");
  go->AddComponent<AppStateWatcher>();
  DontDestroyOnLoad(go);
  Watcher() = go;
}

void AppStateNotifier::Notify(AppState state) {
  AdNetworkSdk::RunOnWorker(0.0f, [state] { AppStateChanged().Invoke(state); });
}

void AppStateNotifier::Reset() { AppStateChanged().Clear(); }

}  // namespace hl
