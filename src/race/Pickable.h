#pragma once
// A pickup on the track. A coin counts for the coin-collection mission (with its sparkle and sound) when
// that is the level's mission; any pickup the player drives through disappears.
#include "platform/core/Component.h"
#include "race/PickableType.h"

namespace hl {

class Pickable : public Component {
 public:
  PickableType pickableType = PickableType::Coins;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace hl
