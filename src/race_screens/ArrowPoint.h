#pragma once
// The off-screen opponent pointer: an arrow at the screen's edge that points toward an opponent the chase
// camera cannot see, with the distance to it. The pointer is anchored at its parent's pivot, so its
// anchored position is the point in the parent's own units. It slides along the edge past the HUD's
// buttons and readouts rather than cover one, and hides when the edge has no room left there.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/ui/Rect.h"

namespace hl {

class Camera;
class GameObject;
class RectTransform;
class Text;
class Transform;

class ArrowPoint : public Component {
 public:
  Transform* player = nullptr;
  Transform* target = nullptr;
  RectTransform* arrowPointerUI = nullptr;
  Camera* ChaseCam = nullptr;
  Text* Distext = nullptr;
  float val = 2.0f;  // the pointer's size over this is the margin it keeps from the screen edges
  std::vector<RectTransform*> keepClear;  // what the pointer and its distance must not cover, when shown

  void Start() override;
  void Update() override;

 private:
  // The cars go at the finish (the opponents at once, the player's a second later): a stale transform must
  // read as gone.
  bool Alive(Transform* t, Transform*& seen, Ref<GameObject>& ref);
  // A distance label carried by the arrow turns with it; it is turned back so that it reads upright, and
  // kept where it was authored relative to the arrow as the screen sees it (under it).
  void KeepDistanceUpright(float arrowDegrees);
  // The screen rectangle the arrow and its distance take with the arrow's centre at `at`.
  Rect Footprint(Vector2 at) const;
  // `at`, slid along the screen edge it is on until nothing in keepClear is under the pointer; false when
  // there is no such place within the edge.
  bool SlidePastKeepClear(Vector2& at, Vector2 margin, Vector2 screen) const;
  Vector2 distanceOffset{0.0f, 0.0f};
  bool distanceOnArrow = false;
  Transform* seenPlayer = nullptr;
  Transform* seenTarget = nullptr;
  Ref<GameObject> playerRef;
  Ref<GameObject> targetRef;
};

}  // namespace hl
