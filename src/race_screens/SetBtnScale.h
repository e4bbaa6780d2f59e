#pragma once
// Moves its rectangle under another parent and stretches it over that parent, each time it is enabled: a
// button that takes the place and size of whatever it is put on.
#include "platform/core/Component.h"

namespace hl {

class Transform;

class SetBtnScale : public Component {
 public:
  Transform* obj_parent = nullptr;

  void OnEnable() override;
};

}  // namespace hl
