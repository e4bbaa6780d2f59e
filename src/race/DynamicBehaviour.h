#pragma once
// A moving obstacle's path: once started it carries its object along authored waypoints in `speed` seconds,
// turning it to each waypoint's rotation as it gets there, once or forever.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace hl {

class Transform;

class DynamicBehaviour : public Component {
 public:
  Transform* dynamicref = nullptr;
  std::vector<Transform*> DPath;
  std::vector<Vector3> pathVec;      // run time: local positions of DPath
  std::vector<Vector3> rotationVec;  // run time: local Euler angles of DPath
  float rotationtime = 0.0f;
  float speed = 0.0f;  // seconds per pass
  PathType pathType = PathType::Linear;
  PathMode pathMode = PathMode::Full3D;
  Ease ease = Ease::Linear;
  bool isLoop = false;

  void Setup();
  void DODynamicBehaviour();
};

}  // namespace hl
