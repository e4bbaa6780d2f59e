/*
 * Names layers 8 to 13 for look-up by name and turns off contact between opponents and breakable
 * pieces; layers 0 and 2 get no name here.
 */
#include "content/GameLayers.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace hl::GameLayers {

void RegisterLayerNames() {
  LayerMask::SetLayerName(kGround, "Ground");
  LayerMask::SetLayerName(kWall, "Wall");
  LayerMask::SetLayerName(kPlayer, "Player");
  LayerMask::SetLayerName(kOpponent, "Opponent");
  LayerMask::SetLayerName(kProps, "Props");
  LayerMask::SetLayerName(kBreakable, "Breakable");
}

void IgnoreCollisions() { Physics::IgnoreLayerCollision(kOpponent, kBreakable); }

}  // namespace hl::GameLayers
