/*
 * Replaces the material on the body's mesh renderer; without a body, paint or renderer nothing
 * changes.
 */
#include "vehicles/BodyPaint.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace hl {

void PaintBody(GameObject* body, const std::shared_ptr<Material>& paint) {
  if (!body || !paint) return;
  if (MeshRenderer* renderer = body->GetComponent<MeshRenderer>()) renderer->SetMaterial(paint);
}

}  // namespace hl
