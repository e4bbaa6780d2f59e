/*
 * Keeps the table of quality levels and the index of the one in use; indices are clamped before
 * use, so lookups stay inside the table.
 */
#include "platform/render/QualitySettings.h"

#include "platform/core/Debug.h"
#include "platform/core/MathUtil.h"

namespace hl {

namespace {
// High leaves out the last field and gets the default renderScale of 1.
constexpr QualityLevel kLevels[QualitySettings::kLevelCount] = {
    {"Low", 0.75f, false, 0.35f, 0, 0.5f},
    {"Medium", 0.9f, true, 0.7f, 0, 0.8f},
    {"High", 1.0f, true, 1.0f, kEdgeSmoothing},
};
}  // namespace

// High applies until SetQualityLevel is called.
int QualitySettings::level = 2;

void QualitySettings::SetQualityLevel(int index) {
  int clamped = Mathf::Clamp(index, 0, kLevelCount - 1);
  if (clamped != index)
    Debug::LogWarning("QualitySettings: level ", index, " is out of range 0..2; using ", clamped);
  level = clamped;
}

const QualityLevel& QualitySettings::Current() { return kLevels[level]; }

const QualityLevel& QualitySettings::Level(int index) {
  return kLevels[Mathf::Clamp(index, 0, kLevelCount - 1)];
}

}  // namespace hl
