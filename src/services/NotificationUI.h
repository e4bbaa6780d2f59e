#pragma once
// The race's pop-up messages ("Level Fail", "... is eliminated"), green for good news and red for bad. Only
// the members the race code uses are here; the rest joins with the dialogs work.
#include <string>

#include "platform/core/Component.h"

namespace hl {

class NotificationUI : public Component {
 public:
  void ShowGenaralNotification(const std::string& msg, bool isGoodNews);
  void ShowGenaralNotification(const std::string& msg, bool isGoodNews, float disableAfter);
};

}  // namespace hl
