#include "race/DynamicBehaviour.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace hl {

namespace {
constexpr int kCurveSubdivisions = 10;
}  // namespace

void DynamicBehaviour::Setup() {
  pathVec.clear();
  rotationVec.clear();
  for (const Transform* point : DPath) {
    if (!point) continue;
    pathVec.push_back(point->localPosition());
    rotationVec.push_back(point->localEulerAngles());
  }
}

void DynamicBehaviour::DODynamicBehaviour() {
  if (!dynamicref || pathVec.empty()) return;
  Transform* moving = dynamicref;
  const std::vector<Vector3> turns = rotationVec;
  const float turnSeconds = rotationtime;
  // Point 0 of the tween is where the pass starts; point k is waypoint k - 1, which turns the obstacle to
  // that waypoint's rotation.
  TweenHandle pass =
      Tweens::LocalPath(*moving, pathVec, speed, pathType, pathMode, kCurveSubdivisions)
          .SetEase(ease)
          .OnWaypointChange([moving, turns, turnSeconds](int point) {
            const int waypoint = point - 1;
            if (waypoint < 0 || waypoint >= static_cast<int>(turns.size())) return;
            Tweens::LocalRotate(*moving, turns[static_cast<std::size_t>(waypoint)], turnSeconds);
          });
  if (isLoop) pass.SetLoops(-1, LoopType::Restart);
}

}  // namespace hl
