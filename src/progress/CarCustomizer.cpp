/*
 * Reads a car's saved selections from its car asset and moves the model's parts to match: wheels
 * go under the four anchors, and the body takes a suspension's pose. A wheel, anchor or body that
 * the model lacks is skipped without a diagnostic.
 */
#include "progress/CarCustomizer.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "progress/Cars.h"
#include "progress/Wheels_manager.h"

namespace hl {
namespace {
void Mount(Transform* wheel, Transform* anchor) {
  if (!wheel || !anchor) return;
  // The parent is set first because the three local values are relative to it; zero, identity and
  // one then put the wheel exactly on its anchor.
  wheel->SetParent(anchor, false);
  wheel->SetLocalPosition(Vec3::zero);
  wheel->SetLocalRotation(Quat::identity);
  wheel->SetLocalScale(Vec3::one);
}
}  // namespace

int CarCustomizer::GetSelectedItemIndex(ItemType itemType) const {
  // The unsigned cast turns a negative kind such as -1 into a huge number, so the single size
  // check rejects it too.
  const auto kind = static_cast<std::size_t>(itemType);
  if (!car_SO || kind >= car_SO->_cardata.categories.size()) {
    Debug::LogError(gameObject()->name, ": CarCustomizer has no ", NameOf(itemType),
                    " selection (no car asset or no such kind); using the stock item");
    return 0;
  }
  return car_SO->_cardata.categories[kind].SelectedIndex;
}

bool CarCustomizer::IsWrapApplied() const { return car_SO && car_SO->_cardata.isWrapApplied; }

void CarCustomizer::SetWheelTransforms(GameObject* wheels) {
  Wheels_manager* set = wheels ? wheels->GetComponent<Wheels_manager>() : nullptr;
  if (!set) {
    Debug::LogError(
        gameObject()->name, ": SetWheelTransforms was given ",
        wheels ? "'" + wheels->name + "', which has no Wheels_manager" : std::string("no object"));
    return;
  }
  Mount(set->FL, Front_Left);
  Mount(set->FR, Front_Right);
  Mount(set->BL, Back_Left);
  Mount(set->BR, Back_Right);
}

void CarCustomizer::SetSuspensionTransforms(const SuspensionVal& suspension) {
  if (!car_body) return;
  // The pose is set, not added to the present one, so trying several suspensions in turn does not
  // pile up offsets.
  car_body->SetLocalPosition(suspension.Pos);
  car_body->SetLocalRotation(suspension.Rot);
}

}  // namespace hl
