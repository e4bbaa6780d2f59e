#pragma once
// A multicast callback the SDK stand-ins raise from their worker threads. Unlike the game's Event it may be
// subscribed to, unsubscribed from and raised on any thread: the handler list is guarded, and a raise calls
// a snapshot outside the lock so that a handler may unsubscribe itself or start another load.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace hl {

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // `owner` identifies the subscription for Remove; one owner may hold several handlers.
  void Add(const void* owner, Handler handler) {
    std::lock_guard lock(mutex);
    handlers.emplace_back(owner, std::move(handler));
  }
  // Takes away every handler of `owner`.
  void Remove(const void* owner) {
    std::lock_guard lock(mutex);
    std::erase_if(handlers, [owner](const auto& h) { return h.first == owner; });
  }
  void Clear() {
    std::lock_guard lock(mutex);
    handlers.clear();
  }
  int Count() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(handlers.size());
  }
  void Invoke(Args... args) const {
    std::vector<std::pair<const void*, Handler>> snapshot;
    {
      std::lock_guard lock(mutex);
      snapshot = handlers;
    }
    for (auto& h : snapshot) h.second(args...);
  }

 private:
  mutable std::mutex mutex;
  std::vector<std::pair<const void*, Handler>> handlers;
};

}  // namespace hl
