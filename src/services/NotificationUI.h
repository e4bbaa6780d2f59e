#pragma once
// The race's pop-up messages ("Level Fail", "... is eliminated"), green for good news and red for bad. Only
// the members the race code uses are here; the rest joins with the dialogs work.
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
