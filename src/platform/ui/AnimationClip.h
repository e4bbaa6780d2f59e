#pragma once
// A named animation built in code: keyframe tracks over properties of objects under the animator (found by
// path, "" for the animator's own object, "Panel/Title" for a grandchild), plus timed callbacks. Keys hold
// up to four numbers; a key's interpolation shapes the way to the next key. Active tracks switch objects
// on at values of 0.5 and above.
//
//   AnimationClip in("HomeIn");
//   in.Vec2("Panel", AnimProperty::AnchoredPosition, {{0.0f, {-1280, 0}}, {0.4f, {0, 0}}})
//     .Float("", AnimProperty::GroupAlpha, {{0.0f, 0}, {0.25f, 1}});
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/MathUtil.h"

namespace hl {

enum class AnimProperty : std::uint8_t {
  LocalPosition,     // Transform, x y z
  AnchoredPosition,  // RectTransform, x y
  LocalScale,        // Transform, x y z
  LocalEulerAngles,  // Transform, x y z degrees
  GroupAlpha,        // CanvasGroup alpha
  GraphicColor,      // Image or Text colour, r g b a
  GraphicAlpha,      // Image or Text colour alpha
  ImageFill,         // Image fill amount
  Active             // GameObject active flag
};

enum class KeyInterpolation : std::uint8_t { Linear, Smooth, Constant };

struct Keyframe {
  float time = 0.0f;
  Vector4 value{0.0f};
  KeyInterpolation interpolation = KeyInterpolation::Linear;
};

struct AnimationTrack {
  std::string path;
  AnimProperty property = AnimProperty::LocalPosition;
  std::vector<Keyframe> keys;  // sorted by time when added to a clip
  Vector4 Sample(float t) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::function<void()> callback;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string clipName, bool looping = false);

  const std::string& name() const { return clipName; }
  int hash() const { return nameHash; }
  bool loop = false;
  // The last key or event time, unless set longer.
  float length() const;
  void SetLength(float seconds) { explicitLength = seconds; }

  AnimationClip& Track(std::string path, AnimProperty property, std::vector<Keyframe> keys);
  AnimationClip& Float(std::string path, AnimProperty property,
                       std::initializer_list<std::pair<float, float>> keys,
                       KeyInterpolation interpolation = KeyInterpolation::Linear);
  AnimationClip& Vec2(std::string path, AnimProperty property,
                      std::initializer_list<std::pair<float, Vector2>> keys,
                      KeyInterpolation interpolation = KeyInterpolation::Linear);
  AnimationClip& Vec3(std::string path, AnimProperty property,
                      std::initializer_list<std::pair<float, Vector3>> keys,
                      KeyInterpolation interpolation = KeyInterpolation::Linear);
  AnimationClip& Colour(std::string path, std::initializer_list<std::pair<float, Color>> keys);
  AnimationClip& Active(std::string path, std::initializer_list<std::pair<float, bool>> keys);
  AnimationClip& AddEvent(float time, std::function<void()> callback);

  const std::vector<AnimationTrack>& tracks() const { return trackList; }
  const std::vector<AnimationEvent>& events() const { return eventList; }

 private:
  std::string clipName;
  int nameHash;
  float explicitLength = 0.0f;
  std::vector<AnimationTrack> trackList;
  std::vector<AnimationEvent> eventList;
};

// A stable id of a clip name (for panels that keep their clip ids in constants).
int AnimationHash(std::string_view name);

}  // namespace hl
