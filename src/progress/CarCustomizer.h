#pragma once
// The root of every car model: links the model to its car asset and names the points that customization
// changes (the four wheel anchors, the body that suspension moves, the three decal objects and the body
// material that paint and wrap change).
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "progress/CarEnums.h"
#include "progress/SuspensionQV.h"

namespace hl {

class Cars;
class GameObject;

class CarCustomizer : public Component {
 public:
  Cars* car_SO = nullptr;  // owned by the car catalogue, lives for the run
  Transform* Front_Left = nullptr;
  Transform* Front_Right = nullptr;
  Transform* Back_Left = nullptr;
  Transform* Back_Right = nullptr;
  Transform* car_body = nullptr;
  std::shared_ptr<Material> material;  // kept for the model's authoring; customization uses carBody_mat
  std::array<Transform*, 3> decalPos{};
  std::shared_ptr<Material> carBody_mat;

  // 0 (with a diagnostic) when the model has no car asset or the state lacks that kind.
  int GetSelectedItemIndex(ItemType itemType) const;
  bool IsWrapApplied() const;
  // Mounts the four wheels of a wheel-set instance on the anchors, each at the anchor's own pose. An object
  // without a Wheels_manager is refused with a diagnostic.
  void SetWheelTransforms(GameObject* wheels);
  void SetSuspensionTransforms(const SuspensionVal& suspension);
};

}  // namespace hl
