/*
 * Reveals a stored string in a text component through a single coroutine that calls Type until
 * counter reaches the end. The counter is shared by every path: StopTyping rewinds it to 0 and
 * QuickSkip moves it to the end. A finished text therefore types nothing more until it is rewound.
 */
#include "race_screens/TextTyper.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"

namespace hl {

void TextTyper::Awake() {
  if (!textComponent) textComponent = GetComponent<Text>();
  if (!textComponent) return;
  textToType = textComponent->text;
  textComponent->text.clear();
}

void TextTyper::OnEnable() {
  if (startOnStart) StartTyping();
}

void TextTyper::StartTyping() {
  // During the start delay typing is still false, so the handle is what blocks a second start.
  if (typing || repeating.IsSet() || !gameObject()->activeInHierarchy()) return;
  repeating = StartCoroutine(Repeat());
}

Routine TextTyper::Repeat() {
  co_await Wait(startDelay);
  while (counter < static_cast<int>(textToType.size())) {
    Type();
    if (!typing) break;
    co_await Wait(typeSpeed);
  }
  repeating = {};
}

void TextTyper::Type() {
  typing = true;
  if (counter < static_cast<int>(textToType.size())) {
    if (textComponent) textComponent->text.push_back(textToType[static_cast<std::size_t>(counter)]);
    ++counter;
    if (mainAudioSource && mainAudioSource->clip())
      mainAudioSource->PlayOneShot(mainAudioSource->clip(),
                                   Random::Range(1.0f - volumeVariation, 1.0f + volumeVariation));
  }
  // After the last character the repetition ends by itself (it checks `typing`).
  if (counter >= static_cast<int>(textToType.size())) typing = false;
}

void TextTyper::StopTyping() {
  counter = 0;
  typing = false;
  StopCoroutine(repeating);
  repeating = {};
}

void TextTyper::UpdateText(const std::string& newText) {
  // Must come first: StartTyping refuses while the old handle is set.
  StopTyping();
  if (textComponent) textComponent->text.clear();
  textToType = newText;
  StartTyping();
}

void TextTyper::QuickSkip() {
  if (!typing) return;
  StopTyping();
  // StopTyping has just rewound the counter; left at 0, a later start would append the whole text
  // again.
  counter = static_cast<int>(textToType.size());
  if (textComponent) textComponent->text = textToType;
}

}  // namespace hl
