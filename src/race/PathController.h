#pragma once
// Carried by every car in the race. After the physics and animation of each frame it turns the car's
// position into one progress number, DistanceCovered: a thousand per node already reached plus ten times
// the fraction of the current segment, so the node count dominates. The standings compare these numbers.
// An opponent's copy also holds its floating place label.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class Canvas;
class PositionManager;
class Text;
class Transform;

class PathController : public Component {
 public:
  PositionManager* PM = nullptr;
  Transform* CurrentNode = nullptr;  // the node heading for; after the last node, the layout's EndWall
  int IndexInPM = 0;                 // slot in the standings lists (opponents; renumbered on removal)
  Transform* StartPoint = nullptr;   // the race's first spawn point
  int CurrentNodeIndex = 0;
  float DistanceCovered = 0.0f;
  Text* Position = nullptr;          // "1st", "2nd", ... above an opponent
  Canvas* PositionCanvas = nullptr;  // shown from the opponent's first node on
  float Fraction = 0.0f;

  // Scalar projection of `position` onto the segment lastNodeReached -> nextNode: negative behind the
  // segment's start, above 1 past its end.
  float GetFractionOfPathCovered(const Vector3& position, const Vector3& lastNodeReached,
                                 const Vector3& nextNode) const;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace hl
