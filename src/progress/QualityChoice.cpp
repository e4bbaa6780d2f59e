/*
 * Rejects an index outside the renderer's levels first, then sets the renderer and copies the
 * choice into both quality fields of the profile, if given.
 */
#include "progress/QualityChoice.h"

#include "platform/render/QualitySettings.h"
#include "progress/GlobalManager.h"

namespace hl {

bool ApplyChosenQuality(GlobalManager* profile, int index) {
  if (index < 0 || index >= QualitySettings::kLevelCount) return false;
  QualitySettings::SetQualityLevel(index);
  if (profile) {
    profile->playerData.quality = static_cast<QualitySetting>(index);
    profile->Quality = static_cast<QualitySetting>(index);
  }
  return true;
}

}  // namespace hl
