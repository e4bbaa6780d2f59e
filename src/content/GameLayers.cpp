#include "content/GameLayers.h"

#include "platform/physics/LayerMask.h"

namespace hl::GameLayers {

void RegisterLayerNames() {
  LayerMask::SetLayerName(kGround, "Ground");
  LayerMask::SetLayerName(kWall, "Wall");
  LayerMask::SetLayerName(kPlayer, "Player");
  LayerMask::SetLayerName(kOpponent, "Opponent");
  LayerMask::SetLayerName(kProps, "Props");
}

}  // namespace hl::GameLayers
