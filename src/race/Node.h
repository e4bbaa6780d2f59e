#pragma once
// A node marker of the track path. Cars head for the nodes in order and rank by the next node they have to
// reach; the player's car marks the nodes it has passed and is put back at the last one it may respawn at.
#include "platform/core/Component.h"

namespace hl {

class Node : public Component {
 public:
  int index = 0;               // position in the race's node list
  bool UserPassed = false;     // the player has passed it
  bool NotForRespawn = false;  // the player is never put back here
};

}  // namespace hl
