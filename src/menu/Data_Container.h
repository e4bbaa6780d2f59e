#pragma once
// Keeps its object, and what hangs under it, alive across scene loads: the first copy made stays for the
// whole run, and a copy made by a later visit of its scene removes itself.
#include "platform/core/Component.h"

namespace hl {

class Data_Container : public Component {
 public:
  inline static Data_Container* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace hl
