#pragma once
// Writes a value into a text; for buttons and animation events that set a label.
#include <string>

#include "platform/core/Component.h"

namespace hl {

class Text;

class ChangeTxt : public Component {
 public:
  Text* TextToChange = nullptr;

  void SetText(const std::string& value);
};

}  // namespace hl
