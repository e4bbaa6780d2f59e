#pragma once
// Base of everything the scene owns (game objects and components) and Ref<T>, the weak reference the game
// uses for every pointer that can outlive its target.
//
// Liveness is tracked with generation-checked slots: each live object holds a slot in one table; destroying
// it bumps the slot's generation, so every Ref taken earlier reads empty from then on, without the object
// having to know who points at it.
#include <cstdint>
#include <string>

namespace hl {

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  std::uint32_t LifeSlot() const { return slot; }
  std::uint32_t LifeGeneration() const { return generation; }
  // True from the moment Destroy() was asked for until the object is gone at the end of the frame.
  bool IsDestroying() const { return destroying; }

  static bool IsAlive(std::uint32_t slot, std::uint32_t generation);

 protected:
  bool destroying = false;

 private:
  friend class Engine;
  std::uint32_t slot;
  std::uint32_t generation;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  Ref(const Ref<U>& other) : ptr(other.Get()) {
    if (ptr) {
      slot = ptr->LifeSlot();
      generation = ptr->LifeGeneration();
    }
  }

  void Reset(T* target = nullptr) {
    ptr = target;
    if (target) {
      slot = target->LifeSlot();
      generation = target->LifeGeneration();
    }
  }
  T* Get() const { return (ptr && Object::IsAlive(slot, generation)) ? ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* ptr = nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

}  // namespace hl
