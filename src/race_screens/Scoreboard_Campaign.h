#pragma once
// The scoreboard of a finished race: every car's place, name, time and car. The race holds it only as a
// reference; the class itself joins with the race-screens work.
#include "platform/core/Component.h"

namespace hl {

class Scoreboard_Campaign : public Component {};

}  // namespace hl
