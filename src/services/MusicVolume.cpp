/*
 * Reads the stored volume and returns it unchanged when valid, otherwise a usable replacement with
 * a warning.
 */
#include "services/MusicVolume.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/storage/Prefs.h"

namespace hl {

float StoredMusicVolume() {
  const float stored = Prefs::GetFloat(kMusicVolumeKey, kDefaultMusicVolume);
  if (std::isfinite(stored) && stored >= 0.0f && stored <= 1.0f) return stored;
  // 1.7 becomes 1, -0.2 becomes 0 and NaN becomes 0.5; NaN fails every comparison, so without the
  // finite test it would end up at full volume.
  const float safe = !std::isfinite(stored) ? kDefaultMusicVolume : (stored < 0.0f ? 0.0f : 1.0f);
  Debug::LogWarning(Prefs::Store().path(), ": \"", kMusicVolumeKey, "\" = ", stored,
                    " is not a volume between 0 and 1; the music plays at ", safe);
  return safe;
}

}  // namespace hl
