/*
 * Adds each frame's time to a running clock, carries it upwards through tenths, seconds and
 * minutes, and writes the result to whichever text boxes are set.
 */
#include "race/LapTimeManager.h"

#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace hl {

void LapTimeManager::Awake() {
  if (raceEndedPanel) raceEndedPanel->SetActive(false);
}

void LapTimeManager::Update() {
  const float dt = Time::deltaTime();
  rawTime += dt;
  // Counted in tenths: a 0.02 s frame adds 0.2, and ten make one second.
  MilliCount += 10.0f * dt;
  if (MilliCount >= 10.0f) {
    MilliCount = 0.0f;
    ++SecondCount;
  }
  // Checked after the tenths have carried, so a count of 60 becomes a new minute before the text
  // is written.
  if (SecondCount >= 60) {
    SecondCount = 0;
    ++MinuteCount;
  }
  char text[32];
  if (MilliBox) {
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::round(MilliCount)));
    MilliBox->text = text;
  }
  if (SecondBox) {
    std::snprintf(text, sizeof text, "%02d.", SecondCount);
    SecondBox->text = text;
  }
  if (MinuteBox) {
    std::snprintf(text, sizeof text, "%02d\"", MinuteCount);
    MinuteBox->text = text;
  }
}

}  // namespace hl
