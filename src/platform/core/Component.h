#pragma once
// A behaviour attached to a game object. The engine calls it through its lifecycle:
//
//   Awake        once, when the object is first active (at once when added to an active object)
//   OnEnable     each time it becomes enabled and its object active in the hierarchy
//   Start        once, before its first FixedUpdate or Update
//   FixedUpdate  every fixed step (0.02 s of scaled time), before the physics step
//   Update       every frame
//   LateUpdate   every frame, after Update, step sequences and tweens
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    once, when it is destroyed (at the end of the frame in which Destroy was asked for)
//
// Physics reports trigger enter/stay/exit and contact begin/end with the other collider after each step;
// focus, pause and quit are broadcast to every active component.
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace hl {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return owner; }
  Transform& transform() const;

  bool enabled() const { return enabledFlag; }
  void SetEnabled(bool value);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool IsAwake() const { return awoken; }

  template <class T>
  T* GetComponent() const;

  // Starts a step sequence owned by this component. It runs at once up to its first wait; it stops when
  // the component is destroyed or its object is deactivated (disabling the component alone keeps it
  // running). Starting one on an inactive object logs an error and runs nothing.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Lifecycle, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner = nullptr;
  bool enabledFlag = true;
  bool awoken = false;
  bool started = false;
  bool running = false;           // between OnEnable and OnDisable
  std::int32_t liveIndex = -1;    // slot in the engine's list of started, running components
  std::int32_t startIndex = -1;   // slot in the engine's queue of components waiting for Start
};

}  // namespace hl

#include "platform/core/GameObject.h"

namespace hl {
template <class T>
T* Component::GetComponent() const {
  return owner->GetComponent<T>();
}
}  // namespace hl
