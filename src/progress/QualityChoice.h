#pragma once
// The graphics level the player chose, in the settings or on the pause screen: stored in the profile and
// made the level the game renders with from then on (the renderer's quality and the profile holder's
// device-class quality that gameplay reads).
namespace hl {

class GlobalManager;

// False, changing nothing, when `index` is not one of the three levels. The caller saves the profile.
bool ApplyChosenQuality(GlobalManager* profile, int index);

}  // namespace hl
