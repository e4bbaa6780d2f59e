#pragma once
// A highlight tutorial for a menu screen: a dark layer fades in over the screen and one interface element
// at a time is lifted above it, into TutorialParent, so that only that element stands out. The element's
// own button moves the highlight on (UpdateStep) or ends the tutorial (CompleteTutrial).
//
// The first step comes from the "TutorialSteps" preference, which the game reads and never writes: every
// enabling starts again from the stored step (step 0 on a fresh installation).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace hl {

class GameObject;
class Image;
class Transform;

class Tutorial_Upgrade : public Component {
 public:
  static constexpr const char* kStepsPref = "TutorialSteps";
  static constexpr float kDarkAlpha = 0.65f;
  static constexpr float kFadeSeconds = 1.0f;

  std::vector<GameObject*> StepsObjects;
  Transform* PreviousObjectParents = nullptr;
  GameObject* CurrentObject = nullptr;  // not used
  Transform* TutorialParent = nullptr;
  Image* BlackImage = nullptr;
  int stepNO = 0;

  void OnEnable() override;
  void OnDisable() override;

  void Initilize_Tut();
  void showTutorial();
  // Puts the lifted element back and lifts the next one. Only while this object is active; the last step
  // is ended with CompleteTutrial instead.
  void UpdateStep();
  // Puts the lifted element back and hides the tutorial. Only while this object is active.
  void CompleteTutrial();

 private:
  bool HasStep(int index) const;
  void Lift(int index);
  void PutBack(int index);
  bool lifted = false;   // StepsObjects[stepNO] sits under TutorialParent
  Ref<GameObject> home;  // PreviousObjectParents' object, to tell whether it is still there
};

}  // namespace hl
