/*
 * Builds animation clips from keyframes and events, and works out a track's value at a given time.
 * The typed builders pack their values into Vector4 keys and pass them to Track, which sorts them.
 * Sample and length depend on that order, so keys must not reach a track unsorted.
 */
#include "platform/ui/AnimationClip.h"

#include <algorithm>
#include <cstdint>

namespace hl {

int AnimationHash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    // The cast keeps bytes above 127 from being sign-extended, so the id is the same whether char
    // is signed or not.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Holds the first value before the first key and the last value after the last one; an empty track
// gives zeros.
Vector4 AnimationTrack::Sample(float t) const {
  if (keys.empty()) return Vector4(0.0f);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t. The early returns above ensure that it exists and has a key
  // before it. Where two inner keys share a time, the later-added one wins at that time, which
  // makes a jump.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  float u = span > 0.0f ? (t - a.time) / span : 1.0f;
  switch (a.interpolation) {
    case KeyInterpolation::Linear:
      break;
    case KeyInterpolation::Smooth:
      // With keys of 10 at 0 s and 20 at 2 s, t = 0.5 gives u = 0.25: linear yields 12.5, and
      // smooth turns u into 0.15625 and yields 11.5625.
      u = u * u * (3.0f - 2.0f * u);
      break;
    case KeyInterpolation::Constant:
      u = 0.0f;
      break;
  }
  return a.value + (b.value - a.value) * u;
}

// The hash reads clipName because `name` has been moved from by then. This relies on clipName
// being declared before nameHash.
AnimationClip::AnimationClip(std::string name, bool looping)
    : loop(looping), clipName(std::move(name)), nameHash(AnimationHash(clipName)) {}

// An explicit length can extend a clip but not cut it: with 1.0 set, a last key at 0.4 and an
// event at 1.5, the result is 1.5.
float AnimationClip::length() const {
  float end = explicitLength;
  for (const AnimationTrack& t : trackList)
    if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
  for (const AnimationEvent& e : eventList) end = std::max(end, e.time);
  return end;
}

AnimationClip& AnimationClip::Track(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
  // A stable sort keeps keys with equal times in the order given, which decides the side of a jump
  // each one is on.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  trackList.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Float(std::string path, AnimProperty property,
                                    std::initializer_list<std::pair<float, float>> keys,
                                    KeyInterpolation interpolation) {
  std::vector<Keyframe> k;
  for (const auto& [time, v] : keys) k.push_back({time, Vector4(v, 0, 0, 0), interpolation});
  return Track(std::move(path), property, std::move(k));
}

AnimationClip& AnimationClip::Vec2(std::string path, AnimProperty property,
                                   std::initializer_list<std::pair<float, Vector2>> keys,
                                   KeyInterpolation interpolation) {
  std::vector<Keyframe> k;
  for (const auto& [time, v] : keys) k.push_back({time, Vector4(v, 0, 0), interpolation});
  return Track(std::move(path), property, std::move(k));
}

AnimationClip& AnimationClip::Vec3(std::string path, AnimProperty property,
                                   std::initializer_list<std::pair<float, Vector3>> keys,
                                   KeyInterpolation interpolation) {
  std::vector<Keyframe> k;
  for (const auto& [time, v] : keys) k.push_back({time, Vector4(v, 0), interpolation});
  return Track(std::move(path), property, std::move(k));
}

AnimationClip& AnimationClip::Colour(std::string path, std::initializer_list<std::pair<float, Color>> keys) {
  std::vector<Keyframe> k;
  for (const auto& [time, v] : keys) k.push_back({time, v, KeyInterpolation::Linear});
  return Track(std::move(path), AnimProperty::GraphicColor, std::move(k));
}

AnimationClip& AnimationClip::Active(std::string path, std::initializer_list<std::pair<float, bool>> keys) {
  std::vector<Keyframe> k;
  for (const auto& [time, on] : keys)
    k.push_back({time, Vector4(on ? 1.0f : 0.0f, 0, 0, 0), KeyInterpolation::Constant});
  return Track(std::move(path), AnimProperty::Active, std::move(k));
}

AnimationClip& AnimationClip::AddEvent(float time, std::function<void()> callback) {
  eventList.push_back({time, std::move(callback)});
  // Events sharing a time stay in the order they were added, and fire in that order.
  std::stable_sort(eventList.begin(), eventList.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return *this;
}

}  // namespace hl
