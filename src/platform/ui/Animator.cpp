/*
 * Plays one clip at a time by sampling its tracks onto bound objects and firing the events passed
 * in each step. Play finds the clip, and Start resets the clock, binds the paths and applies the
 * first values; Advance then moves the time on. Event callbacks may call Play or Stop on this same
 * animator, so playSerial and `playing` are tested again after callbacks. The clips and bindings
 * lists run in parallel and must change together.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hl {
namespace {

std::vector<Animator*>& Registry() {
  static std::vector<Animator*> all;
  return all;
}

// A property whose component is absent from the object is skipped silently.
void ApplyProperty(GameObject& go, AnimProperty property, const Vector4& v) {
  Transform& t = go.transform();
  switch (property) {
    case AnimProperty::LocalPosition:
      t.SetLocalPosition(Vector3(v));
      break;
    case AnimProperty::LocalScale:
      t.SetLocalScale(Vector3(v));
      break;
    case AnimProperty::LocalEulerAngles:
      t.SetLocalEulerAngles(Vector3(v));
      break;
    case AnimProperty::AnchoredPosition:
      if (auto* r = go.GetComponent<RectTransform>()) r->anchoredPosition = Vector2(v);
      break;
    case AnimProperty::GroupAlpha:
      if (auto* g = go.GetComponent<CanvasGroup>()) g->alpha = v.x;
      break;
    case AnimProperty::GraphicColor:
      if (auto* g = go.GetComponent<Graphic>()) g->color = v;
      break;
    case AnimProperty::GraphicAlpha:
      if (auto* g = go.GetComponent<Graphic>()) g->color.a = v.x;
      break;
    case AnimProperty::ImageFill:
      if (auto* i = go.GetComponent<Image>()) i->SetFillAmount(v.x);
      break;
    case AnimProperty::Active:
      // SetActive is called just when the state changes, not on every sampled frame.
      if (go.activeSelf() != (v.x >= 0.5f)) go.SetActive(v.x >= 0.5f);
      break;
  }
}

}  // namespace

const std::vector<Animator*>& Animator::Running() { return Registry(); }
void Animator::OnEnable() { Registry().push_back(this); }
void Animator::OnDisable() { std::erase(Registry(), this); }

void Animator::AddClip(AnimationClip clip) {
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name() != clip.name()) continue;
    clips[i] = std::move(clip);
    // The old bindings belong to the old tracks; emptying them makes the next Bind look the paths
    // up again.
    bindings[i].clear();
    return;
  }
  clips.push_back(std::move(clip));
  bindings.emplace_back();
}

bool Animator::HasClip(std::string_view name) const {
  return std::any_of(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name() == name; });
}

bool Animator::Play(std::string_view name) {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name() == name) return Start(static_cast<int>(i));
  Debug::LogWarning("Animator on '", gameObject()->name, "' has no clip named '", name, "'");
  return false;
}

bool Animator::Play(int nameHash) {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].hash() == nameHash) return Start(static_cast<int>(i));
  Debug::LogWarning("Animator on '", gameObject()->name, "' has no clip with id ", nameHash);
  return false;
}

// Restarts even when the same clip is already playing. `current` and the bindings must be in place
// before Sample, which reads both.
bool Animator::Start(int index) {
  current = index;
  clipTime = 0.0f;
  playing = true;
  // Marks that events at time 0 are still due; the first Advance that runs will include them.
  firstStep = true;
  startFrame = Time::frameCount();
  // Tells a FireEvents or Advance call further up the stack that its clip has been superseded.
  ++playSerial;
  Bind(index);
  Sample(0.0f);
  return true;
}

// Keeps the current clip and its time, so currentClip still returns it, and does not raise
// onClipEnd.
void Animator::Stop() { playing = false; }

bool Animator::IsPlaying(std::string_view name) const {
  return playing && current >= 0 && clips[static_cast<std::size_t>(current)].name() == name;
}

const AnimationClip* Animator::currentClip() const {
  return current >= 0 ? &clips[static_cast<std::size_t>(current)] : nullptr;
}

float Animator::normalizedTime() const {
  const AnimationClip* c = currentClip();
  if (!c) return 0.0f;
  const float len = c->length();
  // A clip of zero length counts as finished, which also avoids dividing by zero.
  return len > 0.0f ? clipTime / len : 1.0f;
}

void Animator::Bind(int index) {
  const AnimationClip& clip = clips[static_cast<std::size_t>(index)];
  std::vector<Ref<GameObject>>& b = bindings[static_cast<std::size_t>(index)];
  // Bindings are reused between plays unless the track count differs or an object is gone. A path
  // that was not found leaves an empty entry, so it is looked up, and warned about, on each play.
  const bool stale = b.size() != clip.tracks().size() ||
                     std::any_of(b.begin(), b.end(), [](const Ref<GameObject>& r) { return !r; });
  if (!stale) return;
  b.clear();
  for (const AnimationTrack& track : clip.tracks()) {
    Transform* t = track.path.empty() ? &transform() : transform().Find(track.path);
    if (!t)
      Debug::LogWarning("Animator on '", gameObject()->name, "': clip '", clip.name(),
                        "' names no object at '", track.path, "'");
    // An empty entry is still added, to keep binding i lined up with track i.
    b.emplace_back(t ? t->gameObject() : nullptr);
  }
}

void Animator::Sample(float t) {
  if (current < 0) return;
  const AnimationClip& clip = clips[static_cast<std::size_t>(current)];
  const std::vector<Ref<GameObject>>& b = bindings[static_cast<std::size_t>(current)];
  for (std::size_t i = 0; i < clip.tracks().size() && i < b.size(); ++i)
    if (GameObject* go = b[i].Get())
      ApplyProperty(*go, clip.tracks()[i].property, clip.tracks()[i].Sample(t));
}

// Fires events later than `from` and up to and including `to`. An event at 0.5 thus fires in the
// step from 0.4 to 0.5 and not again from 0.5 to 0.6. includeFrom adds the lower bound for the
// first step and after a wrap.
void Animator::FireEvents(float from, float to, bool includeFrom) {
  const std::uint32_t serial = playSerial;
  const AnimationClip& clip = clips[static_cast<std::size_t>(current)];
  for (const AnimationEvent& e : clip.events()) {
    const bool after = includeFrom ? e.time >= from : e.time > from;
    if (!after || e.time > to || !e.callback) continue;
    e.callback();
    if (serial != playSerial || !playing) return;  // the callback started or stopped a clip
  }
}

void Animator::Advance(float scaledDelta, float unscaledDelta) {
  // Skipping the starting frame leaves firstStep set, so events at time 0 wait for the next frame.
  if (!playing || current < 0 || startFrame == Time::frameCount()) return;
  const float dt = (updateMode == UpdateMode::UnscaledTime ? unscaledDelta : scaledDelta) * speed;
  const AnimationClip& clip = clips[static_cast<std::size_t>(current)];
  const float length = clip.length();
  const std::uint32_t serial = playSerial;
  const bool includeStart = firstStep;
  firstStep = false;
  const float from = clipTime;
  float to = clipTime + dt;
  // The length test keeps a zero length away from fmod.
  if (clip.loop && length > 0.0f) {
    if (to >= length) {
      // With length 1, a step from 0.9 to 1.2 shows the final values, fires events after 0.9 up to
      // 1, then wraps and fires those from 0 to 0.2.
      Sample(length);
      FireEvents(from, length, includeStart);
      // Going on here would overwrite the time of a clip the callback had just started.
      if (serial != playSerial || !playing) return;
      to = std::fmod(to, length);
      clipTime = to;
      Sample(to);
      FireEvents(0.0f, to, true);
      return;
    }
    clipTime = to;
    Sample(to);
    FireEvents(from, to, includeStart);
    return;
  }
  const bool ends = to >= length;
  clipTime = ends ? length : to;
  // Values are applied before events fire, so callbacks see the objects as they are at this step.
  Sample(clipTime);
  FireEvents(from, clipTime, includeStart);
  if (!ends || serial != playSerial || !playing) return;
  // Cleared before the handlers run, so that a clip started by one of them keeps playing.
  playing = false;
  const std::string name = clip.name();  // a handler may replace the clip it is told about
  onClipEnd.Invoke(name);
}

}  // namespace hl
