#pragma once
// A typewriter text: it takes its text away when created and types it back one character at a time, with
// a click at a slightly varying volume for each.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace hl {

class AudioSource;
class Text;

class TextTyper : public Component {
 public:
  float typeSpeed = 0.1f;   // seconds per character
  float startDelay = 0.5f;  // seconds before the first
  float volumeVariation = 0.1f;
  bool startOnStart = false;
  AudioSource* mainAudioSource = nullptr;  // the click; none: silent
  bool typing = false;
  int counter = 0;
  std::string textToType;
  Text* textComponent = nullptr;

  void StartTyping();
  void StopTyping();
  void UpdateText(const std::string& newText);
  void QuickSkip();
  bool IsTyping() const { return typing; }
  void Type();

  void Awake() override;
  void OnEnable() override;

 private:
  Routine Repeat();
  RoutineHandle repeating;
};

}  // namespace hl
