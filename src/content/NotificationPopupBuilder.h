#pragma once
// The race's notification pop-up: a rounded frame in the news colour round a dark plate with the message in
// the same colour, near the top of the screen, scaled to nothing until a message grows it. The large
// variant sits in the middle, hidden; no game code drives it.
#include "platform/core/MathUtil.h"

namespace hl {

class NotificationUI;
class Transform;

struct NotificationLook {
  static constexpr Color kGoodNews{0.20f, 0.85f, 0.35f, 1};
  static constexpr Color kBadNews{0.95f, 0.25f, 0.22f, 1};
  static constexpr Color kPlate{0.06f, 0.08f, 0.12f, 0.92f};
  static constexpr int kSortingOrder = 50;  // over the HUD, under the pause and loading screens
};

NotificationUI* BuildNotificationPopup(Transform* parent = nullptr);

}  // namespace hl
