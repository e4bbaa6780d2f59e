#pragma once
// The off-screen opponent pointer: an arrow at the screen's edge that points toward an opponent the chase
// camera cannot see, with the distance to it. The pointer is anchored at its parent's pivot, so its
// anchored position is the point in the parent's own units.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"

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

  void Start() override;
  void Update() override;

 private:
  // The cars go at the finish (the opponents at once, the player's a second later): a stale transform must
  // read as gone.
  bool Alive(Transform* t, Transform*& seen, Ref<GameObject>& ref);
  // A distance label carried by the arrow turns with it; it is turned back so that it reads upright, and
  // kept where it was authored relative to the arrow as the screen sees it (under it).
  void KeepDistanceUpright(float arrowDegrees);
  Vector2 distanceOffset{0.0f, 0.0f};
  bool distanceOnArrow = false;
  Transform* seenPlayer = nullptr;
  Transform* seenTarget = nullptr;
  Ref<GameObject> playerRef;
  Ref<GameObject> targetRef;
};

}  // namespace hl
