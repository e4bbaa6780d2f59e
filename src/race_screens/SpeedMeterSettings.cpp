// The race scene's minimal speedometer: it takes its car and starts in first gear. The race-screens work adds
// the readout, the gears and the speed-demon timing.
#include "race_screens/SpeedMeterSettings.h"

namespace hl {

void SpeedMeterSettings::Initialize() { Gear = 1; }

}  // namespace hl
