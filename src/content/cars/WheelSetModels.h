#pragma once
// The wheel-set models, as prefabs "wheels/<index>": a root with a Wheels_manager and four wheels (FL, FR,
// BL, BR) that a car borrows onto its wheel anchors. Each set has its own look: hover pods, glowing rings,
// bladed rims, ion discs, heavy skids.
#include "platform/core/GameObject.h"
#include "progress/InventoryQV.h"

namespace hl {

class WheelSetModels {
 public:
  static constexpr int kStyleCount = 5;

  // Registers "wheels/0" .. "wheels/<kStyleCount - 1>", and reports any wheel item of the catalogue whose
  // reference names no registered set.
  static void Register(const InventoryQV& inventory);
  static GameObject* Build(int style, Transform* parent);
};

}  // namespace hl
