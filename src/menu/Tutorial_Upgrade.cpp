#include "menu/Tutorial_Upgrade.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace hl {

void Tutorial_Upgrade::OnEnable() { Initilize_Tut(); }

void Tutorial_Upgrade::Initilize_Tut() {
  lifted = false;
  stepNO = Prefs::GetInt(kStepsPref, 0);
  if (!HasStep(stepNO)) {
    // The game never writes this preference: a value outside the steps is damage, and step 0 is always
    // a tutorial the player can finish.
    Debug::LogWarning("Tutorial_Upgrade '", gameObject()->name, "': preference \"", kStepsPref,
                      "\" = ", stepNO, " is outside steps 0..", static_cast<int>(StepsObjects.size()) - 1,
                      "; starting from step 0");
    stepNO = 0;
  }
  if (!BlackImage) {
    showTutorial();
    return;
  }
  // A fade left over from an earlier enabling must not lift a second element.
  Tweens::KillTarget(*BlackImage);
  BlackImage->SetAlpha(0.0f);
  Ref<Tutorial_Upgrade> self(this);
  Tweens::Fade(*BlackImage, kDarkAlpha, kFadeSeconds).OnComplete([self] {
    if (self && self->gameObject()->activeInHierarchy()) self->showTutorial();
  });
}

// A screen closed in the middle of the tutorial gets its element back.
void Tutorial_Upgrade::OnDisable() { PutBack(stepNO); }

void Tutorial_Upgrade::showTutorial() {
  if (!HasStep(stepNO) || lifted) return;
  Lift(stepNO);
}

void Tutorial_Upgrade::UpdateStep() {
  if (!gameObject()->activeInHierarchy()) return;
  if (!HasStep(stepNO + 1)) {
    Debug::LogWarning("Tutorial_Upgrade '", gameObject()->name, "': step ", stepNO,
                      " is the last; it ends with CompleteTutrial");
    return;
  }
  PutBack(stepNO);
  ++stepNO;
  Lift(stepNO);
}

void Tutorial_Upgrade::CompleteTutrial() {
  if (!gameObject()->activeInHierarchy()) return;
  PutBack(stepNO);
  ++stepNO;
  gameObject()->SetActive(false);
}

bool Tutorial_Upgrade::HasStep(int index) const {
  return index >= 0 && index < static_cast<int>(StepsObjects.size()) &&
         StepsObjects[static_cast<std::size_t>(index)];
}

void Tutorial_Upgrade::Lift(int index) {
  Transform& object = StepsObjects[static_cast<std::size_t>(index)]->transform();
  PreviousObjectParents = object.parent();
  home = PreviousObjectParents ? PreviousObjectParents->gameObject() : nullptr;
  object.SetParent(TutorialParent, true);
  lifted = true;
}

void Tutorial_Upgrade::PutBack(int index) {
  if (!lifted || !HasStep(index)) return;
  lifted = false;
  // When the screen goes away with the tutorial, the element goes with them: nothing to put back.
  GameObject* element = StepsObjects[static_cast<std::size_t>(index)];
  if (gameObject()->IsDestroying() || element->IsDestroying()) return;
  if (PreviousObjectParents && (!home || home->IsDestroying())) return;
  element->transform().SetParent(PreviousObjectParents, true);
}

}  // namespace hl
