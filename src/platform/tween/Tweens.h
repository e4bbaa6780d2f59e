#pragma once
// Making tweens. Each function starts a tween towards an end value over `duration` seconds and returns its
// handle for chaining modifiers (see TweenHandle). Tweens on a transform are keyed by that transform and
// tied to its object; tweens on a component are keyed by and tied to the component, so KillTarget finds
// them and they end silently when the target is destroyed. Without a TweenSystem in the engine nothing
// runs: the call is logged and an empty handle comes back.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/tween/TweenHandle.h"

namespace hl {

class Transform;
class Object;
class CanvasGroup;
class Graphic;
class Image;
class Text;
class RectTransform;

class Tweens {
 public:
  static TweenHandle Move(Transform& t, const Vector3& to, float duration);
  static TweenHandle LocalMove(Transform& t, const Vector3& to, float duration);
  static TweenHandle Rotate(Transform& t, const Vector3& euler, float duration,
                            RotateMode mode = RotateMode::Fast);
  static TweenHandle LocalRotate(Transform& t, const Vector3& euler, float duration,
                                 RotateMode mode = RotateMode::Fast);
  static TweenHandle RotateQuaternion(Transform& t, const Quaternion& to, float duration);
  static TweenHandle LocalRotateQuaternion(Transform& t, const Quaternion& to, float duration);
  static TweenHandle Scale(Transform& t, const Vector3& to, float duration);
  static TweenHandle Scale(Transform& t, float uniform, float duration);
  // Along the current position followed by `waypoints`; `resolution` samples per curved segment.
  static TweenHandle Path(Transform& t, std::vector<Vector3> waypoints, float duration,
                          PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
                          int resolution = 10);
  static TweenHandle LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                               PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
                               int resolution = 10);

  static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
  static TweenHandle Fade(Graphic& graphic, float alpha, float duration);  // Image or Text colour alpha
  static TweenHandle ColorTo(Graphic& graphic, const Color& to, float duration);
  static TweenHandle Fill(Image& image, float fillAmount, float duration);
  static TweenHandle AnchorPos(RectTransform& rect, const Vector2& to, float duration);
  static TweenHandle SizeDelta(RectTransform& rect, const Vector2& to, float duration);

  // Counts from `from` to `to`, calling back with each new whole number (the first value included; the
  // last call always has `to`).
  static TweenHandle Count(int from, int to, float duration, std::function<void(int)> onValue);
  // The same, writing the number in decimal into the text.
  static TweenHandle CountText(Text& text, int from, int to, float duration);
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
  static TweenHandle Value(const Vector3& from, const Vector3& to, float duration,
                           std::function<void(const Vector3&)> onValue);

  static void Kill(TweenHandle handle, bool complete = false);
  // Kills every tween on the target (a transform, or a component or object given to SetTarget).
  static int KillTarget(const Transform& target, bool complete = false);
  static int KillTarget(const Object& target, bool complete = false);
  static int KillById(std::int64_t id, bool complete = false);
  static void KillAll(bool complete = false);
  static bool IsTweening(const Transform& target);
  static bool IsTweening(const Object& target);
  static int ActiveCount();
};

}  // namespace hl
