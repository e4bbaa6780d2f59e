/*
 * Holds the one screen size shared by all callers, starting at the defaults.
 */
#include "platform/input/Screen.h"

namespace hl {

int Screen::w = Screen::kDefaultWidth;
int Screen::h = Screen::kDefaultHeight;

void Screen::SetSize(int width, int height) {
  w = width > 0 ? width : 1;
  h = height > 0 ? height : 1;
}

}  // namespace hl
