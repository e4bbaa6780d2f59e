/*
 * Folds a car's ground layer names into one bit mask; a list without a known layer gives 0.
 */
#include "progress/CarTuning.h"

#include "platform/core/Debug.h"
#include "platform/physics/LayerMask.h"

namespace hl {

// Layers 3 and 8 give 8 + 256 = 264; a name listed twice changes nothing, since the bits are
// or-ed.
int CarTuning::GroundMask() const {
  int mask = 0;
  for (const std::string& name : whatIsGround) {
    const int layer = LayerMask::NameToLayer(name);
    if (layer < 0)
      Debug::LogError("car tuning: whatIsGround names the layer \"", name,
                      "\", which the game does not have");
    else
      mask |= 1 << layer;
  }
  return mask;
}

}  // namespace hl
