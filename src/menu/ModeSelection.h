#pragma once
// The list of the four game modes, reached from the garage's Play button: each card shows the mode's
// completion and whether it is open; an open mode leads to its level row. The list is filled from the
// modes' saved progress the first time it opens in a menu visit and shown as it was filled afterwards.
#include <vector>

#include "menu/Menu.h"
#include "menu/ModeActivity.h"
#include "menu/Mode_PH.h"

namespace hl {

class GameObject;

class ModeSelection : public Menu {
 public:
  static constexpr const char* kInClip = "Mode_In";
  static constexpr const char* kOutClip = "Mode_Out";
  static const int InAnim;
  static const int OutAnim;

  ModeSelection();

  GameObject* TutorialImage = nullptr;
  std::vector<Mode_PH> Modes;  // one per mode card, in screen order
  ModeActivity ActiveSettings;
  ModeActivity InActiveSettings;
  bool onceInitialized = false;
  int savedIndex = 0;

  void Initialize() override;
  // Card i's button passes i. A locked mode or an index that names no card does nothing.
  void GoToLevelSelection(int index);
  void BackToGarage();
  void OpenShopFromModeSelectin();

 private:
  void FillModes();
  void ShowMode(const Mode_PH& entry);
  void LeaveToLevelSelection();
};

}  // namespace hl
