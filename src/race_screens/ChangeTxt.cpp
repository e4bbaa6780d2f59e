/*
 * Sets a label's text, doing nothing when no text is assigned.
 */
#include "race_screens/ChangeTxt.h"

#include "platform/ui/Text.h"

namespace hl {

void ChangeTxt::SetText(const std::string& value) {
  if (TextToChange) TextToChange->text = value;
}

}  // namespace hl
