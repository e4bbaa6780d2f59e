#pragma once
// The caller's side of an asynchronous asset operation: its status, its result once done and a Completed
// notification. Handles are cheap to copy; every copy sees the same operation.
//
// An operation never completes inside the call that asked for it: Completed is raised on a later frame, on
// the main thread, so subscribing right after the request is always in time. A component that subscribes
// with Completed().Add(this, &Me::OnLoaded) is skipped if it is destroyed before the load ends.
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace hl {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

class AssetSystem;

template <class T>
class AsyncOperationHandle {
 public:
  using CompletedEvent = Event<const AsyncOperationHandle<T>&>;

  AsyncOperationHandle() = default;

  bool IsValid() const { return state != nullptr; }
  AsyncOperationStatus Status() const { return state ? state->status : AsyncOperationStatus::None; }
  bool IsDone() const { return Status() != AsyncOperationStatus::None; }
  // The loaded object; empty until success, and again once a scene object made by it has been destroyed.
  T* Result() const {
    if (!state) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
      return state->result.Get();
    else
      return state->result;
  }
  // Why the operation failed (empty otherwise).
  const std::string& Error() const {
    static const std::string none;
    return state ? state->error : none;
  }
  // Raised once, when the operation ends either way. An invalid handle hands out a detached event.
  CompletedEvent& Completed() const {
    static CompletedEvent detached;
    return state ? state->completed : detached;
  }
  bool operator==(const AsyncOperationHandle& other) const { return state == other.state; }

 private:
  friend class AssetSystem;
  using ResultSlot = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T*>;
  struct State {
    AsyncOperationStatus status = AsyncOperationStatus::None;
    ResultSlot result{};
    std::string error;
    CompletedEvent completed;
  };

  static AsyncOperationHandle Create() {
    AsyncOperationHandle h;
    h.state = std::make_shared<State>();
    return h;
  }
  void Succeed(T* value) const {
    state->result = value;
    state->status = AsyncOperationStatus::Succeeded;
    Finish();
  }
  void Fail(std::string why) const {
    state->error = std::move(why);
    state->status = AsyncOperationStatus::Failed;
    Finish();
  }
  void Finish() const {
    // A copy keeps the state alive even if a handler drops the last outside handle.
    AsyncOperationHandle keep = *this;
    keep.state->completed.Invoke(keep);
    keep.state->completed.Clear();
  }

  std::shared_ptr<State> state;
};

}  // namespace hl
