#pragma once
// Plays named clips on the objects under it; advanced by the AnimatorSystem in the engine's Animate phase.
//
// Play(name) starts a clip from its beginning: its first values are applied at once and time runs from the
// next frame on (as tweens do). A clip that does not loop stops on its last values and raises onClipEnd
// with its name, once per play; the end event of panels' out-animations hangs off it. A looping clip
// wraps and never ends. A disabled animator (or one on an inactive object) holds still and resumes where
// it was when enabled again. UnscaledTime keeps playing while the game is paused.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/AnimationClip.h"

namespace hl {

class GameObject;

class Animator : public Component {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  float speed = 1.0f;
  UpdateMode updateMode = UpdateMode::Normal;
  Event<const std::string&> onClipEnd;

  // A clip with the name of an existing one replaces it.
  void AddClip(AnimationClip clip);
  bool HasClip(std::string_view name) const;
  // False (and logged) when there is no such clip.
  bool Play(std::string_view name);
  bool Play(int nameHash);
  void Stop();
  bool IsPlaying() const { return playing; }
  bool IsPlaying(std::string_view name) const;
  const AnimationClip* currentClip() const;
  float time() const { return clipTime; }
  float normalizedTime() const;

  // Every enabled animator on an active object.
  static const std::vector<Animator*>& Running();
  // Called by the AnimatorSystem once a frame.
  void Advance(float scaledDelta, float unscaledDelta);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Start(int index);
  void Bind(int index);
  void Sample(float t);
  void FireEvents(float from, float to, bool includeFrom);

  std::vector<AnimationClip> clips;
  std::vector<std::vector<Ref<GameObject>>> bindings;  // per clip, per track; filled on first play
  int current = -1;
  float clipTime = 0.0f;
  bool playing = false;
  bool firstStep = false;
  std::uint64_t startFrame = 0;
  std::uint32_t playSerial = 0;
};

}  // namespace hl
