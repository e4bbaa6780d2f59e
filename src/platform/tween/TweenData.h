#pragma once
// The state of one tween inside the tween system's pool. Only the tween system and the creation functions
// use it; the game holds TweenHandles.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenTypes.h"

namespace hl {

enum class TweenKind : std::uint8_t {
  Position,
  LocalPosition,  // Transform, Vector3
  Rotation,
  LocalRotation,  // Transform, quaternion stored as (x, y, z, w)
  Euler,
  LocalEuler,  // Transform, Euler angles tweened as numbers (FastBeyond360)
  AddWorldAxes,
  AddLocalAxes,  // Transform, Euler angles added over the tween
  Scale,         // Transform, Vector3
  AnchoredPosition,
  SizeDelta,   // RectTransform, Vector2
  GroupAlpha,  // CanvasGroup
  GraphicAlpha,
  GraphicColor,  // Graphic (Image, Text)
  Fill,          // Image
  Float,
  Vector3Value,
  Counter,  // callbacks
  Path,
  LocalPath  // Transform along a TweenPath
};

struct TweenData {
  std::uint32_t generation = 1;
  bool alive = false;
  bool started = false;  // start value taken
  TweenKind kind = TweenKind::Float;

  void* target = nullptr;     // Transform*, or the component the kind names
  const void* key = nullptr;  // what KillTarget / IsTweening compare against
  Ref<Object> life;           // ends the tween silently when gone
  bool hasLife = false;

  Vector4 from{0.0f}, to{0.0f}, change{0.0f};
  bool hasFrom = false;  // the start value was given rather than read from the target
  bool relative = false;
  bool world = true;  // rotations: the world pose rather than the local one

  float duration = 0.0f;
  float delayLeft = 0.0f;
  double time = 0.0;  // seconds run since the delay ended
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  int completedCycles = 0;

  Ease ease = kDefaultEase;
  std::function<float(float)> curve;
  bool unscaled = false;
  bool hasId = false;
  std::int64_t id = 0;
  std::uint64_t createdFrame = 0;

  std::function<void()> onComplete, onUpdate, onStepComplete;
  std::function<void(float)> onFloat;
  std::function<void(const Vector3&)> onVector;
  std::function<void(int)> onInt, onWaypoint;
  int lastInt = 0;
  bool intSent = false;
  int lastWaypoint = -1;

  std::vector<Vector3> waypoints;
  TweenPath path;
  PathType pathType = PathType::Linear;
  PathMode pathMode = PathMode::Full3D;
  int pathResolution = 10;
};

}  // namespace hl
