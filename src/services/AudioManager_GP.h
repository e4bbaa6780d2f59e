#pragma once
// The race scene's sound player: background music and the race's one-shot sounds, minding the sound and
// music switches. Only the members the race code uses are here; the rest joins with the audio work.
#include "platform/core/Component.h"

namespace hl {

class AudioManager_GP : public Component {
 public:
  void PlayCoinPickup();
  void PlayFinishSound();
  void PlayCheckpointSound();
  void PlayMainMenuMusic();  // after the race has been won or lost
  // The car's one-shots (its effects hub calls them).
  void PlayStartSkidSound();
  void PlayNOSStart(float pitch);
  void PlayNOSEnd();
};

}  // namespace hl
