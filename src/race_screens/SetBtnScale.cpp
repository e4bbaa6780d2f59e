/*
 * Puts the rectangle under the new parent before stretching it, because the stretch is meant to
 * fill that parent; with either missing, nothing changes.
 */
#include "race_screens/SetBtnScale.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace hl {

void SetBtnScale::OnEnable() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect || !obj_parent) return;
  rect->transform().SetParent(obj_parent, false);
  rect->Stretch();
  rect->transform().SetLocalScale({1.0f, 1.0f, 0.0f});
}

}  // namespace hl
