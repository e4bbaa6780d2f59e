#pragma once
// An authoring aid for props built by mirroring: Change() turns every direct child's negative x and z
// scale positive (a mirrored child is drawn inside out and its collider is wrong), leaving y as it is.
#include "platform/core/Component.h"

namespace hl {

class NegToPosEditor : public Component {
 public:
  void Change();
};

}  // namespace hl
