#pragma once
// Marks a check-point object on the track. The check point itself works through its "CheckPoint" trigger,
// which the player's car reacts to; this marker only lets tools and builders find the check points.
#include "platform/core/Component.h"

namespace hl {

class CheckPoint_QV : public Component {};

}  // namespace hl
