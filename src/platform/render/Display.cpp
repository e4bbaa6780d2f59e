/*
 * Keeps one process-wide drawing size whose sides stay at least 1.
 */
#include "platform/render/Display.h"

#include <algorithm>

namespace hl {

int Display::w = 1280;
int Display::h = 720;

void Display::SetSize(int width, int height) {
  w = std::max(1, width);
  h = std::max(1, height);
}

}  // namespace hl
