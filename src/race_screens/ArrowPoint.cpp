#include "race_screens/ArrowPoint.h"

#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl {

void ArrowPoint::Start() {
  if (GameObject* p = GameObject::FindWithTag("Player")) player = &p->transform();
  if (GameObject* t = GameObject::FindWithTag("Opponent")) target = &t->transform();
  RectTransform* label = Distext ? Distext->gameObject()->GetComponent<RectTransform>() : nullptr;
  distanceOnArrow = label && arrowPointerUI && label->transform().parent() == &arrowPointerUI->transform();
  if (distanceOnArrow) distanceOffset = label->anchoredPosition;
}

void ArrowPoint::KeepDistanceUpright(float arrowDegrees) {
  if (!distanceOnArrow) return;
  RectTransform* label = Distext->gameObject()->GetComponent<RectTransform>();
  if (!label) return;
  const float a = glm::radians(-arrowDegrees);
  const float c = std::cos(a), s = std::sin(a);
  label->anchoredPosition = {distanceOffset.x * c - distanceOffset.y * s,
                             distanceOffset.x * s + distanceOffset.y * c};
  label->transform().SetLocalEulerAngles({0.0f, 0.0f, -arrowDegrees});
}

bool ArrowPoint::Alive(Transform* t, Transform*& seen, Ref<GameObject>& ref) {
  if (!t) return false;
  if (t != seen) {
    seen = t;
    ref = t->gameObject();
  }
  return ref.Get() != nullptr;
}

void ArrowPoint::Update() {
  if (!ChaseCam || !arrowPointerUI) return;
  if (!Alive(player, seenPlayer, playerRef) || !Alive(target, seenTarget, targetRef)) return;
  if (Distext) {
    char text[24];
    std::snprintf(text, sizeof text, "%.0f",
                  static_cast<double>(glm::length(target->position() - player->position())));
    Distext->text = text;
  }
  const Vector3 p = ChaseCam->WorldToScreenPoint(player->position());
  const Vector3 t = ChaseCam->WorldToScreenPoint(target->position());
  const Vector2 size = arrowPointerUI->rect().size() * arrowPointerUI->scaleFactor();
  const float mx = size.x / val, my = size.y / val;
  const float width = static_cast<float>(ChaseCam->targetWidth());
  const float height = static_cast<float>(ChaseCam->targetHeight());
  // Where the line from the player to the target leaves the rectangle inside the margins.
  const float dx = t.x - p.x, dy = t.y - p.y;
  float x = Mathf::Clamp(t.x, mx, width - mx);
  float y = std::fabs(dx) > 1e-4f ? p.y + dy / dx * (x - p.x) : t.y;
  if (y < my || y > height - my) {
    y = Mathf::Clamp(y, my, height - my);
    if (std::fabs(dy) > 1e-4f) x = p.x + dx / dy * (y - p.y);
  }
  if (glm::length(Vector2(x, y) - Vector2(t.x, t.y)) <= mx) return;  // on screen: nothing to point at
  arrowPointerUI->gameObject()->SetActive(true);
  if (Distext) Distext->gameObject()->SetActive(true);
  if (RectTransform* parent = arrowPointerUI->parentRect())
    arrowPointerUI->anchoredPosition = parent->ScreenToLocal({x, y});
  const float degrees = glm::degrees(std::atan2(dy, dx));
  arrowPointerUI->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
  KeepDistanceUpright(degrees);
}

}  // namespace hl
