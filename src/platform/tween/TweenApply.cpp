/*
 * Moves values between tweens and the objects they animate, with a Vector4 as the common form for
 * every kind. TweenCaptureStart runs once, when the delay is over or a kill completes a waiting
 * tween; after that TweenEased turns progress into a share and TweenApply writes start plus change
 * times share. Quaternion rotations and paths replace that sum with a slerp or a path lookup.
 * Nothing here checks the target before using it, so callers ask TweenTargetAlive first.
 */
#include "platform/tween/TweenApply.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hl {
namespace {

// Stored as (x, y, z, w), while the Quaternion constructor in ToQuat takes w first; the two
// functions must stay inverses of each other.
Vector4 FromQuat(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion ToQuat(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }
Vector3 V3(const Vector4& v) { return Vector3(v); }
Vector4 V4(const Vector3& v) { return Vector4(v, 0.0f); }
Vector4 V4(const Vector2& v) { return Vector4(v, 0.0f, 0.0f); }

// The cast from void* is unchecked and adjusts no base-class offset, so the pointer must have been
// stored as a Transform*.
Transform& Xf(TweenData& d) { return *static_cast<Transform*>(d.target); }

bool IsRotationKind(TweenKind k) { return k == TweenKind::Rotation || k == TweenKind::LocalRotation; }

Vector4 ReadStart(TweenData& d) {
  switch (d.kind) {
    case TweenKind::Position:
    case TweenKind::Path:
      return V4(Xf(d).position());
    case TweenKind::LocalPosition:
    case TweenKind::LocalPath:
      return V4(Xf(d).localPosition());
    case TweenKind::Rotation:
      return FromQuat(Xf(d).rotation());
    case TweenKind::LocalRotation:
      return FromQuat(Xf(d).localRotation());
    case TweenKind::Euler:
      return V4(Xf(d).eulerAngles());
    case TweenKind::LocalEuler:
      return V4(Xf(d).localEulerAngles());
    case TweenKind::AddWorldAxes:
    case TweenKind::AddLocalAxes:
      // The world flag, not the kind, selects the pose; TweenApply writes back by the same flag,
      // so start and result share one space.
      return FromQuat(d.world ? Xf(d).rotation() : Xf(d).localRotation());
    case TweenKind::Scale:
      return V4(Xf(d).localScale());
    case TweenKind::AnchoredPosition:
      return V4(static_cast<RectTransform*>(d.target)->anchoredPosition);
    case TweenKind::SizeDelta:
      return V4(static_cast<RectTransform*>(d.target)->sizeDelta);
    case TweenKind::GroupAlpha:
      return Vector4(static_cast<CanvasGroup*>(d.target)->alpha, 0, 0, 0);
    case TweenKind::GraphicAlpha:
      return Vector4(static_cast<Graphic*>(d.target)->color.a, 0, 0, 0);
    case TweenKind::GraphicColor:
      return static_cast<Graphic*>(d.target)->color;
    case TweenKind::Fill:
      return Vector4(static_cast<Image*>(d.target)->fillAmount(), 0, 0, 0);
    case TweenKind::Float:
    case TweenKind::Vector3Value:
    case TweenKind::Counter:
      return d.from;
  }
  return d.from;
}

void ApplyPath(TweenData& d, float e, int cycle) {
  Vector3 p = d.path.Evaluate(e);
  // Each finished Incremental cycle shifts the path by its whole start-to-end displacement: with a
  // path from x = 0 to x = 5, cycle 2 adds 10.
  if (d.loopType == LoopType::Incremental)
    p += static_cast<float>(cycle) * (d.path.Evaluate(1.0f) - V3(d.from));
  if (d.kind == TweenKind::Path)
    Xf(d).SetPosition(p);
  else
    Xf(d).SetLocalPosition(p);
  if (!d.onWaypoint) return;
  const int k = d.path.PointIndexAt(e);
  if (k == d.lastWaypoint) return;
  // Moving forward, every point passed is reported in order, even several in one step.
  const int first = (k > d.lastWaypoint && d.lastWaypoint >= 0) ? d.lastWaypoint + 1 : k;
  // Stored before the callbacks run, so one that completes this tween re-enters here with the new
  // index already in place.
  d.lastWaypoint = k;
  // Going from point 1 to 3 reports 2 and 3; going back from 3 to 1 reports only 1.
  for (int i = first; i <= k; ++i) d.onWaypoint(i);
}

}  // namespace

// A tween never tied to an object counts as alive; hasLife tells that case apart from a tied
// object that has since gone.
bool TweenTargetAlive(const TweenData& d) { return !d.hasLife || d.life.Get() != nullptr; }

void TweenCaptureStart(TweenData& d) {
  d.from = ReadStart(d);
  if (IsRotationKind(d.kind)) {
    // The offset is multiplied on the right, so it turns about the axes of the starting
    // orientation. TweenApply slerps from `from` to `to`, so no change is worked out.
    if (d.relative) d.to = FromQuat(ToQuat(d.from) * ToQuat(d.to));
    return;
  }
  if (d.kind == TweenKind::AddWorldAxes || d.kind == TweenKind::AddLocalAxes) {
    d.change = d.to;  // the angles to add
    return;
  }
  if (d.kind == TweenKind::Path || d.kind == TweenKind::LocalPath) {
    // The waypoints are shifted in place, so a second capture would shift them twice; the callers'
    // started flag prevents that.
    if (d.relative)
      for (Vector3& w : d.waypoints) w += V3(d.from);
    d.path.Build(V3(d.from), d.waypoints, d.pathType, d.pathResolution);
    d.lastWaypoint = -1;
    return;
  }
  // `to` becomes absolute here: a start of 3 and an offset of 2 give to = 5 and change = 2.
  if (d.relative) d.to = d.from + d.to;
  d.change = d.to - d.from;
}

float TweenEased(const TweenData& d, int cycle, float t) {
  const bool backwards = d.loopType == LoopType::Yoyo && (cycle % 2) == 1;
  // Flipping the progress rather than the result makes the backward cycle retrace the forward one:
  // with OutQuad, t = 0.25 in cycle 1 is eased at 0.75 and gives 0.9375.
  const float u = backwards ? 1.0f - t : t;
  return d.curve ? d.curve(u) : EvaluateEase(d.ease, u);
}

void TweenApply(TweenData& d, float e, int cycle) {
  const Vector4 offset =
      d.loopType == LoopType::Incremental ? d.change * static_cast<float>(cycle) : Vector4(0.0f);
  // Start 0, change 10, cycle 2 and e = 0.5 give 0 + 20 + 5 = 25 when Incremental, and 5
  // otherwise.
  const Vector4 v = d.from + offset + d.change * e;
  switch (d.kind) {
    case TweenKind::Position:
      Xf(d).SetPosition(V3(v));
      break;
    case TweenKind::LocalPosition:
      Xf(d).SetLocalPosition(V3(v));
      break;
    case TweenKind::Rotation:
      Xf(d).SetRotation(glm::slerp(ToQuat(d.from), ToQuat(d.to), e));
      break;
    case TweenKind::LocalRotation:
      Xf(d).SetLocalRotation(glm::slerp(ToQuat(d.from), ToQuat(d.to), e));
      break;
    case TweenKind::Euler:
      Xf(d).SetEulerAngles(V3(v));
      break;
    case TweenKind::LocalEuler:
      Xf(d).SetLocalEulerAngles(V3(v));
      break;
    case TweenKind::AddWorldAxes:
    case TweenKind::AddLocalAxes: {
      // The total angle is rebuilt from the start pose at every step, so rounding does not pile up
      // and turns beyond 360 degrees are kept. Multiplying on the left turns about the fixed axes,
      // on the right about the object's own.
      const Quaternion add = Quat::Euler(V3(offset + d.change * e));
      const Quaternion start = ToQuat(d.from);
      const Quaternion q = d.kind == TweenKind::AddWorldAxes ? add * start : start * add;
      if (d.world)
        Xf(d).SetRotation(q);
      else
        Xf(d).SetLocalRotation(q);
      break;
    }
    case TweenKind::Scale:
      Xf(d).SetLocalScale(V3(v));
      break;
    case TweenKind::AnchoredPosition:
      static_cast<RectTransform*>(d.target)->anchoredPosition = Vector2(v);
      break;
    case TweenKind::SizeDelta:
      static_cast<RectTransform*>(d.target)->sizeDelta = Vector2(v);
      break;
    case TweenKind::GroupAlpha:
      static_cast<CanvasGroup*>(d.target)->alpha = v.x;
      break;
    case TweenKind::GraphicAlpha:
      static_cast<Graphic*>(d.target)->color.a = v.x;
      break;
    case TweenKind::GraphicColor:
      static_cast<Graphic*>(d.target)->color = v;
      break;
    case TweenKind::Fill:
      static_cast<Image*>(d.target)->SetFillAmount(v.x);
      break;
    case TweenKind::Float:
      if (d.onFloat) d.onFloat(v.x);
      break;
    case TweenKind::Vector3Value:
      if (d.onVector) d.onVector(V3(v));
      break;
    case TweenKind::Counter: {
      const int n = static_cast<int>(std::lround(v.x));
      // The callback runs only when the rounded number changes; intSent lets the first value
      // through even if it equals lastInt's initial 0.
      if (d.intSent && n == d.lastInt) break;
      d.intSent = true;
      d.lastInt = n;
      if (d.onInt) d.onInt(n);
      break;
    }
    case TweenKind::Path:
    case TweenKind::LocalPath:
      ApplyPath(d, e, cycle);
      break;
  }
}

}  // namespace hl
