#pragma once
// Keeps an interface image on top of another as that one moves: every frame UnderImage is put where
// RefImage is on the canvas (pivot on pivot) and turned as it is turned. The two may sit under different
// parents and anchors; UnderImage's Transform offset is what moves.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace hl {

class MovingMask : public Component {
 public:
  Ref<RectTransform> UnderImage;
  Ref<RectTransform> RefImage;

  void Update() override;
  // Does the copy now (Update calls it).
  void Follow();
};

}  // namespace hl
