#pragma once
// Fades and locks a whole subtree of the interface. Groups nest: alphas multiply and the interactable and
// blocksRaycasts switches combine with AND, up to a group with ignoreParentGroups. A disabled group
// component has no effect.
#include "platform/core/Component.h"

namespace hl {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;  // read clamped to 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // What the groups on `object` and above it do to it.
  static Effect For(const GameObject& object);
  // Folds this group into an effect accumulated from the groups above it.
  Effect Apply(const Effect& above) const;
};

}  // namespace hl
