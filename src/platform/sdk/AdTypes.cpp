/*
 * Gives error codes their names and turns banner sizes between density-independent and screen
 * pixels, reading the current screen on each call, so results change when the screen does.
 */
#include "platform/sdk/AdTypes.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Screen.h"

namespace hl {

const char* AdErrorCodeName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::Internal:
      return "Internal";
    case AdErrorCode::InvalidRequest:
      return "InvalidRequest";
    case AdErrorCode::NetworkError:
      return "NetworkError";
    case AdErrorCode::NoFill:
      return "NoFill";
    case AdErrorCode::NotReady:
      return "NotReady";
    case AdErrorCode::AlreadyShowing:
      return "AlreadyShowing";
    case AdErrorCode::AlreadyLoading:
      return "AlreadyLoading";
    case AdErrorCode::Destroyed:
      return "Destroyed";
  }
  // Reached only by a value outside the enum. The switch has no default, so compilers can warn
  // when a new code lacks a name.
  return "Internal";
}

float AdSize::Density() {
  const int shortSide = std::min(Screen::width(), Screen::height());
  // A 1080x1920 screen gives 3.0. The lower bound takes over below 180 pixels and keeps the
  // divisions in AdaptiveBanner away from zero.
  return std::max(0.5f, static_cast<float>(shortSide) / 360.0f);
}

AdSize AdSize::AdaptiveBanner(int widthDp) {
  const float density = Density();
  const int screenWidthDp = static_cast<int>(std::floor(static_cast<float>(Screen::width()) / density));
  const int screenHeightDp = static_cast<int>(std::floor(static_cast<float>(Screen::height()) / density));
  AdSize size;
  size.adaptive = true;
  size.width = widthDp > 0 ? std::min(widthDp, screenWidthDp) : screenWidthDp;
  // 1080x1920 is 640 units high, and 15 % of that, 96, is cut to 90; turned to landscape it is 360
  // high and gives 54.
  size.height = std::clamp(static_cast<int>(std::lround(screenHeightDp * 0.15f)), 50, 90);
  return size;
}

int AdSize::WidthInPixels() const { return static_cast<int>(std::lround(width * Density())); }
int AdSize::HeightInPixels() const { return static_cast<int>(std::lround(height * Density())); }

}  // namespace hl
