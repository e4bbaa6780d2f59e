#pragma once
// The level row of one mode: a horizontally scrolling row of level buttons showing which levels are done,
// which one is the newest (it blinks and pulses) and which are locked. It opens scrolled to where the
// newest level is; a playable level's button starts that race, once.
#include <string>
#include <vector>

#include "menu/LevelActivity.h"
#include "menu/LevelSelection_PH.h"
#include "menu/Menu.h"

namespace hl {

class GameObject;
class Mode_SO;
class PersonalBests;
class RectTransform;
class ScrollRect;

class LevelSelection : public Menu {
 public:
  static constexpr const char* kInClip = "LevelIn";
  static constexpr const char* kOutClip = "LevelOut";
  static const int InAnim;
  static const int OutAnim;
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr float kPulseFrom = 0.9f;
  static constexpr float kPulseTo = 1.1f;

  LevelSelection();

  GameObject* TutorialImage = nullptr;
  Text* ModeNameTxt = nullptr;  // the mode's name over the row, when there is one
  Mode_SO* Mode = nullptr;      // set by the menu controller
  int LevelNo = -1;             // the level chosen; -1 until one is
  ScrollRect* scrollRect = nullptr;
  std::vector<LevelSelection_PH> LevelBtns;        // button i is level i + 1
  std::vector<LevelActivity> LevelStatusSettings;  // indexed by LevelBtnStatus
  PersonalBests* Bests = nullptr;                  // the player's best per level; none: no bests shown

  // The row's layout: the buttons are placed along the content at this pitch and the content is sized to
  // the shown ones (a hidden button takes no room), so the scroll positions run from the first level to
  // the last; a row shorter than the view is centred in it. A pitch of 0 leaves the row as it is.
  float ButtonPitch = 0.0f;
  float RowPadding = 0.0f;

  void Initialize() override;
  void LoadLevel(int LvlNo);
  void BackToModeSelection();
  void OpenShopFromLevelSelectin();

  static LevelBtnStatus StatusOf(int levelNumber, int levelsUnlocked);
  // The row's opening scroll position for `levelsUnlocked`, for a mode with `totalLevels` (< 0: not
  // scrolled).
  static float OpeningPosition(int levelsUnlocked, int totalLevels);
  // "1:05.27".
  static std::string BestTimeText(float seconds);

 private:
  void FillLevels();
  void FitContent(int shown);
  void PlaceRow(int levelsUnlocked, int totalLevels);
  void ShowButton(const LevelSelection_PH& button, int levelNumber, int levelsUnlocked);
  void ShowBest(const LevelSelection_PH& button, int levelNumber);
  void Blink(Image& boundary);
  void LeaveToGameplay();
};

}  // namespace hl
