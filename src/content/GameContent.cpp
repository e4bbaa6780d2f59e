#include "content/GameContent.h"

#include "content/GameData.h"
#include "content/GameLayers.h"

namespace hl {

void RegisterGameContent(const GameData& data) {
  (void)data;
  GameLayers::RegisterLayerNames();
}

}  // namespace hl
