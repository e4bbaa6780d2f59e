#pragma once
// Event<Args...>: a multicast notification that behaves like a C# delegate.
//
// - Handlers are identified by (object, member function), so `Remove(this, &Me::OnThing)` undoes exactly
//   `Add(this, &Me::OnThing)`; adding the same pair twice calls it twice and one Remove takes one away.
// - Invoke works on a snapshot: a handler may add or remove handlers (itself included) during the call, and
//   that changes the next invocation, not this one.
// - The handler list is immutable and shared; Invoke only copies a shared pointer, so raising an event every
//   frame allocates nothing. Add and Remove build a new list.
// - A handler whose object is an hl::Object that has been destroyed is skipped rather than called.
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace hl {

template <class... Args>
class Event {
 public:
  template <class C>
  void Add(C* object, void (C::*member)(Args...)) {
    Handler h = MakeMemberHandler(object, member);
    Mutate([&](std::vector<Handler>& list) { list.push_back(std::move(h)); });
  }

  template <class C>
  void Remove(C* object, void (C::*member)(Args...)) {
    Handler probe = MakeMemberHandler(object, member);
    RemoveLast([&](const Handler& h) { return h.SameMember(probe); });
  }

  // A free function or lambda owned by `owner`; RemoveAll(owner) takes it away again.
  void Add(const void* owner, std::function<void(Args...)> fn) {
    Handler h;
    h.object = const_cast<void*>(owner);
    h.function = std::move(fn);
    Mutate([&](std::vector<Handler>& list) { list.push_back(std::move(h)); });
  }

  // Removes every handler bound to `owner`, members and functions alike.
  void RemoveAll(const void* owner) {
    if (!handlers) return;
    auto next = std::make_shared<std::vector<Handler>>();
    for (const Handler& h : *handlers)
      if (h.object != owner) next->push_back(h);
    handlers = next->empty() ? nullptr : std::move(next);
  }

  void Clear() { handlers.reset(); }

  bool HasHandlers() const { return handlers && !handlers->empty(); }
  int Count() const { return handlers ? static_cast<int>(handlers->size()) : 0; }

  void Invoke(Args... args) const {
    std::shared_ptr<const std::vector<Handler>> snapshot = handlers;
    if (!snapshot) return;
    for (const Handler& h : *snapshot) {
      if (h.life && !Object::IsAlive(h.lifeSlot, h.lifeGeneration)) continue;
      if (h.thunk) h.thunk(h.object, h.member, args...);
      else if (h.function) h.function(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  static constexpr std::size_t kMemberSize = 2 * sizeof(void*);

  struct Handler {
    void* object = nullptr;
    const void* typeTag = nullptr;
    alignas(void*) unsigned char member[kMemberSize] = {};
    void (*thunk)(void*, const unsigned char*, Args...) = nullptr;
    std::function<void(Args...)> function;
    bool life = false;
    std::uint32_t lifeSlot = 0, lifeGeneration = 0;

    bool SameMember(const Handler& o) const {
      return thunk && object == o.object && typeTag == o.typeTag &&
             std::memcmp(member, o.member, kMemberSize) == 0;
    }
  };

  template <class C>
  static const void* TypeTag() {
    static const char tag = 0;
    return &tag;
  }

  template <class C>
  static Handler MakeMemberHandler(C* object, void (C::*member)(Args...)) {
    using Member = void (C::*)(Args...);
    static_assert(sizeof(Member) <= kMemberSize, "member function pointer too large");
    Handler h;
    h.object = object;
    h.typeTag = TypeTag<C>();
    std::memcpy(h.member, &member, sizeof(Member));
    h.thunk = [](void* obj, const unsigned char* bytes, Args... args) {
      Member m;
      std::memcpy(&m, bytes, sizeof(Member));
      (static_cast<C*>(obj)->*m)(args...);
    };
    if constexpr (std::is_base_of_v<Object, C>) {
      h.life = true;
      h.lifeSlot = object->LifeSlot();
      h.lifeGeneration = object->LifeGeneration();
    }
    return h;
  }

  template <class F>
  void Mutate(F&& change) {
    auto next = handlers ? std::make_shared<std::vector<Handler>>(*handlers)
                         : std::make_shared<std::vector<Handler>>();
    change(*next);
    handlers = std::move(next);
  }

  template <class Pred>
  void RemoveLast(Pred&& match) {
    if (!handlers) return;
    for (std::size_t i = handlers->size(); i-- > 0;) {
      if (match((*handlers)[i])) {
        auto next = std::make_shared<std::vector<Handler>>(*handlers);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        handlers = next->empty() ? nullptr : std::move(next);
        return;
      }
    }
  }

  std::shared_ptr<const std::vector<Handler>> handlers;
};

}  // namespace hl
