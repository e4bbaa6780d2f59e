#pragma once
// Who touched a track object. The player's car carries the tag "Player" on its root; its colliders may sit
// on child objects, so the test walks up from the object that touched.
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace hl {

inline bool IsPlayerObject(const GameObject* object) {
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (t->gameObject()->CompareTag("Player")) return true;
  return false;
}

inline bool IsPlayer(const Collider& other) { return IsPlayerObject(other.gameObject()); }

}  // namespace hl
