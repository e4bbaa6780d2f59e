#include "environment/MovingMask.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace hl {
namespace {

Vector2 PivotOnCanvas(const RectTransform& r) { return Vector2(r.LocalToCanvas() * glm::vec3(0, 0, 1)); }

}  // namespace

void MovingMask::Update() { Follow(); }

void MovingMask::Follow() {
  RectTransform* under = UnderImage.Get();
  const RectTransform* ref = RefImage.Get();
  if (!under || !ref || under == ref) return;
  Transform& t = under->transform();
  t.SetRotation(ref->transform().rotation());
  // A Transform's position is an offset on top of the layout, so the world position is matched where it is
  // seen: the pivot's place on the canvas, moved back into the frame of UnderImage's parent rectangle.
  const RectTransform* parent = under->parentRect();
  const Matrix3 canvasToParent = parent ? glm::inverse(parent->LocalToCanvas()) : Matrix3(1.0f);
  const Vector2 want = Vector2(canvasToParent * glm::vec3(PivotOnCanvas(*ref), 1.0f));
  const Vector2 have = Vector2(canvasToParent * glm::vec3(PivotOnCanvas(*under), 1.0f));
  if (!std::isfinite(want.x) || !std::isfinite(want.y) || !std::isfinite(have.x) || !std::isfinite(have.y))
    return;  // a parent scaled to nothing has no frame to place it in
  const Vector2 shift = want - have;
  const Vector3 local = t.localPosition();
  t.SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
}

}  // namespace hl
