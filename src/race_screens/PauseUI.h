#pragma once
// The pause screen: it freezes the game, raises GameManager::onDidPause, and offers resume, restart, the
// menu and the sound, music and quality switches. The race holds it only as a reference; the class itself
// joins with the race-screens work.
#include "platform/core/Component.h"

namespace hl {

class PauseUI : public Component {};

}  // namespace hl
