/*
 * Replaces the local x and z scale of each direct child by its absolute value: (-1, -2, -3)
 * becomes (1, -2, 3).
 */
#include "environment/NegToPosEditor.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace hl {

void NegToPosEditor::Change() {
  Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    Transform* child = t.GetChild(i);
    const Vector3 s = child->localScale();
    child->SetLocalScale({std::fabs(s.x), s.y, std::fabs(s.z)});
  }
}

}  // namespace hl
