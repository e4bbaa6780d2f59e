#pragma once
// One node list of a stunt track: the markers the cars head for, in driving order.
#include <vector>

namespace hl {

class Transform;

struct Paths {
  std::vector<Transform*> nodes;
};

}  // namespace hl
