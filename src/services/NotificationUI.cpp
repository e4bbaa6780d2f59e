// The race scene's minimal notification pop-up: colour, text and the grow-then-shrink pair. The dialogs work
// completes the screen around it.
#include "services/NotificationUI.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hl {

namespace {
constexpr float kGrowSeconds = 0.25f;
constexpr float kDefaultShowSeconds = 3.0f;
}  // namespace

void NotificationUI::ShowGenaralNotification(const std::string& msg, bool isGoodNews) {
  ShowGenaralNotification(msg, isGoodNews, kDefaultShowSeconds);
}

void NotificationUI::ShowGenaralNotification(const std::string& msg, bool isGoodNews, float disableAfter) {
  const Color colour = isGoodNews ? goodNewsColor : badNewsColor;
  if (SmallNotificationText) {
    SmallNotificationText->color = colour;
    SmallNotificationText->text = msg;
  }
  if (SmallNotificationBg) SmallNotificationBg->color = colour;
  if (!SmallNotification) return;
  // A second message while one shows starts a new pair on the same pop-up; the first shrink still runs.
  Transform* popup = SmallNotification;
  Tweens::Scale(*popup, 1.0f, kGrowSeconds).OnComplete([popup, disableAfter] {
    Tweens::Scale(*popup, 0.0f, kGrowSeconds).SetDelay(disableAfter);
  });
}

}  // namespace hl
