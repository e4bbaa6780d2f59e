/*
 * Turns each tween request into a TweenData record in the current TweenSystem and returns a
 * TweenHandle that refers to it. The requests on transforms, components and callbacks differ in
 * their kind, key and end values, but all of them go through Start to create the record. End
 * values are packed into a Vector4 whatever their real size. The handle holds no settings here:
 * each modifier looks its record up again and does nothing once the record is gone. Modifiers can
 * therefore be chained without checking whether the tween was created.
 */
#include "platform/tween/Tweens.h"

#include <string>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl {
namespace {

Vector4 V4(const Vector3& v) { return Vector4(v, 0.0f); }
Vector4 V4(const Vector2& v) { return Vector4(v, 0.0f, 0.0f); }
// The order is x, y, z, w with the real part last; whatever reads a rotation record has to unpack
// it the same way.
Vector4 Q4(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

// Used just for creating tweens, where a lost request deserves a log entry. Kills and queries call
// TweenSystem::Current() directly and stay quiet.
TweenSystem* System() {
  TweenSystem* s = TweenSystem::Current();
  if (!s) Debug::LogError("Tweens: no TweenSystem in the engine; the tween is ignored");
  return s;
}

// Fills `handle` and returns the new record, or returns null and leaves the handle as it was when
// there is no system. Callers must test the pointer before writing to it.
TweenData* Start(TweenKind kind, float duration, TweenHandle& handle) {
  TweenSystem* s = System();
  if (!s) return nullptr;
  TweenData& d = s->Create(kind, handle);
  // Zero, negative and NaN durations fail the first test and infinity fails the second; all become
  // 0, so -2 is stored as 0 and 0.5 is kept.
  d.duration = (duration > 0.0f && std::isfinite(duration)) ? duration : 0.0f;
  return &d;
}

TweenHandle OnTransform(TweenKind kind, Transform& t, const Vector4& to, float duration) {
  TweenHandle h;
  if (TweenData* d = Start(kind, duration, h)) {
    d->target = &t;
    // The key is the address as a Transform pointer, the same one KillTarget and IsTweening pass
    // in their Transform overloads. The lifetime is tied to the game object instead.
    d->key = &t;
    d->life.Reset(t.gameObject());
    d->hasLife = true;
    d->to = to;
  }
  return h;
}

TweenHandle OnComponent(TweenKind kind, Component& c, const Vector4& to, float duration) {
  TweenHandle h;
  if (TweenData* d = Start(kind, duration, h)) {
    d->target = &c;
    // The cast to Object makes the stored address match the one the Object overloads of KillTarget
    // and IsTweening look for. Base and derived pointers need not be equal, so the key must not be
    // taken from `c` uncast.
    d->key = static_cast<const Object*>(&c);
    d->life.Reset(&c);
    d->hasLife = true;
    d->to = to;
  }
  return h;
}

TweenHandle Rotation(Transform& t, const Vector3& euler, float duration, RotateMode mode, bool world) {
  TweenHandle h;
  switch (mode) {
    case RotateMode::Fast:
      // A quaternion holds an orientation and no turn count, so 370 degrees about one axis ends up
      // as the same target as 10.
      h = OnTransform(world ? TweenKind::Rotation : TweenKind::LocalRotation, t, Q4(Quat::Euler(euler)),
                      duration);
      break;
    case RotateMode::FastBeyond360:
      // The degrees are passed on unconverted, so a target of 720 stays 720 and whole turns are
      // not lost.
      h = OnTransform(world ? TweenKind::Euler : TweenKind::LocalEuler, t, V4(euler), duration);
      break;
    case RotateMode::WorldAxisAdd:
      h = OnTransform(TweenKind::AddWorldAxes, t, V4(euler), duration);
      break;
    case RotateMode::LocalAxisAdd:
      h = OnTransform(TweenKind::AddLocalAxes, t, V4(euler), duration);
      break;
  }
  // OnTransform takes no world flag, so the record is fetched again through the handle to set it.
  if (TweenData* d = TweenSystem::Current() ? TweenSystem::Current()->Find(h) : nullptr) d->world = world;
  return h;
}

TweenHandle PathTween(TweenKind kind, Transform& t, std::vector<Vector3> waypoints, float duration,
                      PathType type, PathMode mode, int resolution) {
  // The zero end value is a filler: the route is carried by `waypoints`, stored just below.
  TweenHandle h = OnTransform(kind, t, Vector4(0.0f), duration);
  if (TweenData* d = TweenSystem::Current() ? TweenSystem::Current()->Find(h) : nullptr) {
    d->waypoints = std::move(waypoints);
    d->pathType = type;
    d->pathMode = mode;
    // A resolution of 0 or less falls back to 10, the default in the declarations.
    d->pathResolution = resolution > 0 ? resolution : 10;
  }
  return h;
}

// Makes a tween with no target, key or lifetime, so it isn't tied to any object unless SetTarget
// is called. Both ends are given by the caller, which hasFrom records. `*out` is null when there
// is no system.
TweenHandle Callback(TweenKind kind, const Vector4& from, const Vector4& to, float duration,
                     TweenData** out) {
  TweenHandle h;
  *out = Start(kind, duration, h);
  if (*out) {
    (*out)->from = from;
    (*out)->to = to;
    (*out)->hasFrom = true;
  }
  return h;
}

}  // namespace

TweenHandle Tweens::Move(Transform& t, const Vector3& to, float duration) {
  return OnTransform(TweenKind::Position, t, V4(to), duration);
}
TweenHandle Tweens::LocalMove(Transform& t, const Vector3& to, float duration) {
  return OnTransform(TweenKind::LocalPosition, t, V4(to), duration);
}
TweenHandle Tweens::Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
  return Rotation(t, euler, duration, mode, true);
}
TweenHandle Tweens::LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
  return Rotation(t, euler, duration, mode, false);
}
TweenHandle Tweens::RotateQuaternion(Transform& t, const Quaternion& to, float duration) {
  // Normalising first lets callers pass a quaternion of any non-zero length: (0, 0, 0, 2) becomes
  // (0, 0, 0, 1).
  return OnTransform(TweenKind::Rotation, t, Q4(glm::normalize(to)), duration);
}
TweenHandle Tweens::LocalRotateQuaternion(Transform& t, const Quaternion& to, float duration) {
  return OnTransform(TweenKind::LocalRotation, t, Q4(glm::normalize(to)), duration);
}
TweenHandle Tweens::Scale(Transform& t, const Vector3& to, float duration) {
  return OnTransform(TweenKind::Scale, t, V4(to), duration);
}
TweenHandle Tweens::Scale(Transform& t, float uniform, float duration) {
  return Scale(t, Vector3(uniform), duration);
}
TweenHandle Tweens::Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type,
                         PathMode mode, int resolution) {
  return PathTween(TweenKind::Path, t, std::move(waypoints), duration, type, mode, resolution);
}
TweenHandle Tweens::LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type,
                              PathMode mode, int resolution) {
  return PathTween(TweenKind::LocalPath, t, std::move(waypoints), duration, type, mode, resolution);
}

TweenHandle Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
  // Single-number tweens keep their value in x and leave the other three at zero.
  return OnComponent(TweenKind::GroupAlpha, group, Vector4(alpha, 0, 0, 0), duration);
}
TweenHandle Tweens::Fade(Graphic& graphic, float alpha, float duration) {
  return OnComponent(TweenKind::GraphicAlpha, graphic, Vector4(alpha, 0, 0, 0), duration);
}
TweenHandle Tweens::ColorTo(Graphic& graphic, const Color& to, float duration) {
  return OnComponent(TweenKind::GraphicColor, graphic, to, duration);
}
TweenHandle Tweens::Fill(Image& image, float fillAmount, float duration) {
  return OnComponent(TweenKind::Fill, image, Vector4(fillAmount, 0, 0, 0), duration);
}
TweenHandle Tweens::AnchorPos(RectTransform& rect, const Vector2& to, float duration) {
  return OnComponent(TweenKind::AnchoredPosition, rect, V4(to), duration);
}
TweenHandle Tweens::SizeDelta(RectTransform& rect, const Vector2& to, float duration) {
  return OnComponent(TweenKind::SizeDelta, rect, V4(to), duration);
}

TweenHandle Tweens::Count(int from, int to, float duration, std::function<void(int)> onValue) {
  TweenData* d = nullptr;
  TweenHandle h = Callback(TweenKind::Counter, Vector4(static_cast<float>(from), 0, 0, 0),
                           Vector4(static_cast<float>(to), 0, 0, 0), duration, &d);
  // Without a record the callback is simply dropped and will not be called.
  if (d) d->onInt = std::move(onValue);
  return h;
}

TweenHandle Tweens::CountText(Text& text, int from, int to, float duration) {
  // The callback may outlive the text, so it captures a Ref and tests it on each call instead of
  // keeping a raw pointer.
  Ref<Text> target(&text);
  TweenHandle h = Count(from, to, duration, [target](int n) {
    if (Text* t = target.Get()) t->text = std::to_string(n);
  });
  // Count makes a tween without a key. Setting the text as target lets KillTarget find it and ties
  // its life to the text.
  return h.SetTarget(&text);
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  TweenData* d = nullptr;
  TweenHandle h = Callback(TweenKind::Float, Vector4(from, 0, 0, 0), Vector4(to, 0, 0, 0), duration, &d);
  if (d) d->onFloat = std::move(onValue);
  return h;
}

TweenHandle Tweens::Value(const Vector3& from, const Vector3& to, float duration,
                          std::function<void(const Vector3&)> onValue) {
  TweenData* d = nullptr;
  TweenHandle h = Callback(TweenKind::Vector3Value, V4(from), V4(to), duration, &d);
  if (d) d->onVector = std::move(onValue);
  return h;
}

void Tweens::Kill(TweenHandle handle, bool complete) {
  if (TweenSystem* s = TweenSystem::Current()) s->Kill(handle, complete);
}
// Returns 0 without a system, the same as when nothing matched.
int Tweens::KillTarget(const Transform& target, bool complete) {
  TweenSystem* s = TweenSystem::Current();
  return s ? s->KillTarget(&target, complete) : 0;
}
int Tweens::KillTarget(const Object& target, bool complete) {
  TweenSystem* s = TweenSystem::Current();
  return s ? s->KillTarget(&target, complete) : 0;
}
int Tweens::KillById(std::int64_t id, bool complete) {
  TweenSystem* s = TweenSystem::Current();
  return s ? s->KillById(id, complete) : 0;
}
void Tweens::KillAll(bool complete) {
  if (TweenSystem* s = TweenSystem::Current()) s->KillAll(complete);
}
bool Tweens::IsTweening(const Transform& target) {
  TweenSystem* s = TweenSystem::Current();
  return s && s->IsTweening(&target);
}
bool Tweens::IsTweening(const Object& target) {
  TweenSystem* s = TweenSystem::Current();
  return s && s->IsTweening(&target);
}
int Tweens::ActiveCount() {
  TweenSystem* s = TweenSystem::Current();
  return s ? s->ActiveCount() : 0;
}

// The handle's modifiers.

namespace {
// Every modifier goes through this lookup. It gives null for a handle the system no longer knows
// as well as when there is no system, and IsActive is defined by the same test.
TweenData* Live(const TweenHandle& h) {
  TweenSystem* s = TweenSystem::Current();
  return s ? s->Find(h) : nullptr;
}
}  // namespace

bool TweenHandle::IsActive() const { return Live(*this) != nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenData* d = Live(*this)) {
    d->ease = ease;
    // Clears a custom curve set earlier, so that the named ease is the one left in the record.
    d->curve = nullptr;
  }
  return *this;
}
TweenHandle& TweenHandle::SetEase(std::function<float(float)> curve) {
  if (TweenData* d = Live(*this)) d->curve = std::move(curve);
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (TweenData* d = Live(*this)) {
    // Any negative count is stored as -1 and 0 as 1, so -5 becomes -1 while 3 stays 3. The record
    // never holds a count of 0.
    d->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    d->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  // A delay counts just before the tween has started; later calls are ignored. Negative and NaN
  // values become 0.
  if (TweenData* d = Live(*this))
    if (!d->started) d->delayLeft = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
  if (TweenData* d = Live(*this)) d->unscaled = unscaledTime;
  return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
  // Like the delay, this is fixed once the tween has started, and later calls leave it unchanged.
  if (TweenData* d = Live(*this))
    if (!d->started) d->relative = relative;
  return *this;
}
TweenHandle& TweenHandle::SetId(std::int64_t id) {
  if (TweenData* d = Live(*this)) {
    d->id = id;
    // A separate flag marks the id as set, so 0 and negative numbers remain usable as ids.
    d->hasId = true;
  }
  return *this;
}
// Replaces the key and the lifetime but not the object being animated. After this a Move tween is
// found under the new target and no longer under its transform. Null removes the lifetime tie.
TweenHandle& TweenHandle::SetTarget(Object* target) {
  if (TweenData* d = Live(*this)) {
    d->key = target;
    d->life.Reset(target);
    d->hasLife = target != nullptr;
  }
  return *this;
}
// Each callback setter replaces the one stored before; callbacks do not add up.
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (TweenData* d = Live(*this)) d->onComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (TweenData* d = Live(*this)) d->onUpdate = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
  if (TweenData* d = Live(*this)) d->onStepComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnWaypointChange(std::function<void(int)> callback) {
  if (TweenData* d = Live(*this)) d->onWaypoint = std::move(callback);
  return *this;
}
void TweenHandle::Kill(bool complete) const { Tweens::Kill(*this, complete); }

}  // namespace hl
