#pragma once
// The race's pop-up messages ("Level Fail", "... is eliminated"), coloured for good or bad news: the pop-up
// grows in, stays a few seconds and shrinks away. A second message while one shows recolours and retexts
// the same pop-up and grows it again; the first message's shrink is not cancelled and still runs when its
// delay ends, so the two messages share the time the first one had left.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class Image;
class Text;
class Transform;

class NotificationUI : public Component {
 public:
  Transform* SmallNotification = nullptr;  // the pop-up; its scale grows from 0 to 1 and back
  Image* SmallNotificationBg = nullptr;
  Text* SmallNotificationText = nullptr;
  Transform* LargeNotification = nullptr;  // a larger variant, not driven by code
  Text* LargeNotificationText = nullptr;
  Color goodNewsColor = Colors::Green;
  Color badNewsColor = Colors::Red;

  // Shrinks away after 3 s.
  void ShowGenaralNotification(const std::string& msg, bool isGoodNews);
  void ShowGenaralNotification(const std::string& msg, bool isGoodNews, float disableAfter);
};

}  // namespace hl
