#pragma once
// The ears of the scene, placed on the camera, and the global sound controls: the volume every source is
// heard at, and a pause that holds every source (except those set to ignore it) until it is lifted.
#include "platform/core/Component.h"

namespace hl {

class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float volume);  // 0..1
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace hl
