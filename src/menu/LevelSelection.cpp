/*
 * Fills and runs the level row of the mode that the menu controller has put in Mode. Initialize
 * passes to FillLevels, which dresses each button by comparing its number with the unlocked count,
 * then lays out the row and scrolls it, in that order. A chosen level is kept in LevelNo, which
 * also blocks a second choice, and is handed to the controller by the exit transition's follow-up
 * step. Mode must be set before Initialize, or the row is left as it was.
 */
#include "menu/LevelSelection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "menu/MainMenuManager.h"
#include "menu/ModeNames.h"
#include "menu/PanelTouches.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "progress/PersonalBests.h"
#include "services/AnalyicsManager.h"

namespace hl {

const int LevelSelection::InAnim = AnimationHash(LevelSelection::kInClip);
const int LevelSelection::OutAnim = AnimationHash(LevelSelection::kOutClip);

LevelSelection::LevelSelection() : Menu(MenuPanels::LevelSelection, InAnim, OutAnim) {}

namespace {
MainMenuManager* Manager() { return MainMenuManager::Instance; }
constexpr int kRowThatScrolls = 6;  // fewer levels fit the view side by side
}  // namespace

// levelsUnlocked is the number of the newest open level. With 4, levels 1 to 3 are Unlocked, 4 is
// Recent and 5 onwards are Locked. If it exceeds the mode's total, no shown button is Recent.
LevelBtnStatus LevelSelection::StatusOf(int levelNumber, int levelsUnlocked) {
  if (levelNumber < levelsUnlocked) return LevelBtnStatus::Unlocked;
  if (levelNumber == levelsUnlocked) return LevelBtnStatus::Recent;
  return LevelBtnStatus::Locked;
}

// The position runs from 0 at the left end to 1 at the right. With six or more levels, u = 3 gives
// 0, u = 4 gives 0.45, u = 7 gives 0.9 and u = 8 gives 1. The steps are fixed and do not stretch
// with totalLevels. The -1 for a short row is a signal to PlaceRow, not a position.
float LevelSelection::OpeningPosition(int u, int totalLevels) {
  if (totalLevels < kRowThatScrolls) return -1.0f;
  if (u <= 3) return 0.0f;
  if (u <= 7) return static_cast<float>(u - 1) * 0.15f;
  return 1.0f;
}

void LevelSelection::Initialize() {
  Menu::Initialize();
  SetPanelTouchable(*this, true);
  MainMenuManager* menu = Manager();
  const bool firstRun = menu && menu->GM && !menu->GM->playerData.isTutorialCompleted;
  if (firstRun && AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("T_Level_Selection");
  if (TutorialImage) TutorialImage->SetActive(firstRun);
  FillLevels();
}

void LevelSelection::FillLevels() {
  if (!Mode) {
    Debug::LogError("level selection: opened without a mode");
    return;
  }
  if (ModeNameTxt) ModeNameTxt->text = ModeDisplayName(Mode->Type);
  const int u = Mode->_data.LevelsUnlocked;
  const int total = Mode->TotalLevels;
  int shown = 0;
  for (std::size_t i = 0; i < LevelBtns.size(); ++i) {
    const LevelSelection_PH& button = LevelBtns[i];
    const int n = static_cast<int>(i) + 1;
    // A slot without a button is skipped but still uses up its level number.
    if (!button.Btn) continue;
    const bool inMode = static_cast<int>(i) < total;
    button.Btn->gameObject()->SetActive(inMode);
    if (!inMode) continue;
    ++shown;
    ShowButton(button, n, u);
  }
  // With 12 levels and 10 buttons the row shows ten; levels 11 and 12 have no button to start
  // them.
  if (total > static_cast<int>(LevelBtns.size()))
    Debug::LogError("level selection: ", Mode->Name(), " has ", total, " levels but the row only ",
                    LevelBtns.size(), " buttons");
  FitContent(shown);
  PlaceRow(u, total);
}

// A row shorter than the view is centred in it; a longer one starts at the view's left edge.
void LevelSelection::FitContent(int shown) {
  RectTransform* content = scrollRect ? scrollRect->content.Get() : nullptr;
  const RectTransform* view = scrollRect ? scrollRect->viewRect() : nullptr;
  if (!content || !view || ButtonPitch <= 0.0f) return;
  // Example: pitch 200, three buttons, view 1000 wide, RowPadding 40. The buttons take 600, the
  // padding is max(40, 200) = 200, the content is 1000 wide and the buttons sit at 300, 500 and
  // 700. Ten buttons take 2000, so the padding stays 40 and the first sits at 140.
  const float buttons = ButtonPitch * static_cast<float>(shown);
  const float padding = std::max(RowPadding, (view->rect().width - buttons) * 0.5f);
  content->sizeDelta.x = padding * 2.0f + buttons;
  for (int i = 0; i < shown; ++i) {
    Button* b = LevelBtns[static_cast<std::size_t>(i)].Btn;
    if (RectTransform* r = b ? b->GetComponent<RectTransform>() : nullptr)
      r->anchoredPosition.x = padding + ButtonPitch * (static_cast<float>(i) + 0.5f);
  }
}

void LevelSelection::PlaceRow(int u, int total) {
  if (!scrollRect) return;
  // A short row shown earlier may have switched scrolling off, so it is switched on before each
  // placement.
  scrollRect->SetEnabled(true);
  const float position = OpeningPosition(u, total);
  if (position < 0.0f) {
    scrollRect->SetHorizontalNormalizedPosition(0.0f);
    scrollRect->SetEnabled(false);
    return;
  }
  scrollRect->SetHorizontalNormalizedPosition(position);
}

void LevelSelection::ShowButton(const LevelSelection_PH& button, int n, int u) {
  // This button may have been the newest level last time. Its loops are endless, so they are
  // killed and the frame's scale and alpha restored before a new look is applied. Two kills are
  // needed: the pulse runs on the transform, the fade on the image.
  if (Image* boundary = button.Boundary) {
    Tweens::KillTarget(boundary->transform());
    Tweens::KillTarget(*boundary);
    boundary->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    boundary->color.a = 1.0f;
  }
  const LevelBtnStatus status = StatusOf(n, u);
  if (status == LevelBtnStatus::Recent && button.Boundary) Blink(*button.Boundary);
  const std::size_t look = static_cast<std::size_t>(status);
  // A status without an entry in LevelStatusSettings leaves the button unplayable.
  if (look >= LevelStatusSettings.size()) {
    Debug::LogError("level selection: no look for level status ", static_cast<int>(status));
    button.Btn->SetInteractable(false);
    return;
  }
  const LevelActivity& s = LevelStatusSettings[look];
  // LockFlag is true for a playable level, so the lock picture takes the opposite value.
  button.Btn->SetInteractable(s.LockFlag);
  if (Image* face = button.Btn->GetComponent<Image>()) face->sprite = s.BtnSprite;
  if (button.Boundary) button.Boundary->sprite = s.boundarySprite;
  if (button.Lock) button.Lock->gameObject()->SetActive(!s.LockFlag);
  if (button.LevelStatus) {
    button.LevelStatus->text = s.LabelText;
    button.LevelStatus->color = s.LabelColor;
  }
  if (button.LevelNo) {
    button.LevelNo->text = std::to_string(n);
    button.LevelNo->color = s.LvlNoColor;
  }
  ShowBest(button, s.LockFlag ? n : 0);
}

// Level 0 (a locked level) shows none.
void LevelSelection::ShowBest(const LevelSelection_PH& button, int n) {
  const LevelBest* best = Bests && Mode && n > 0 ? Bests->Find(Mode->Name(), n) : nullptr;
  // A record with time 0 counts as none. With two stars, the first two star images are shown.
  const bool known = best && best->time > 0.0f;
  if (button.BestTime) {
    button.BestTime->gameObject()->SetActive(known);
    if (known) button.BestTime->text = BestTimeText(best->time);
  }
  for (std::size_t i = 0; i < button.BestStars.size(); ++i)
    if (Image* star = button.BestStars[i])
      star->gameObject()->SetActive(known && static_cast<int>(i) < best->stars);
}

std::string LevelSelection::BestTimeText(float seconds) {
  // Rounding to whole hundredths before splitting lets the carry reach the minutes: 59.999 s
  // becomes 6000 and reads "1:00.00", and 65.27 s becomes 6527 and reads "1:05.27". Negative times
  // read as 0.
  const int hundredths = static_cast<int>(std::lround(std::max(0.0f, seconds) * 100.0f));
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60,
                hundredths % 100);
  return text;
}

// Two endless loops on the newest level's frame, each restarting from its beginning: a fade out, and a pulse
// from a little under its size to a little over it.
void LevelSelection::Blink(Image& boundary) {
  Tweens::Fade(boundary, 0.0f, kBlinkSeconds).SetLoops(-1, LoopType::Restart);
  // The pulse starts from the scale the frame has now, so the smaller size is set first.
  boundary.transform().SetLocalScale({kPulseFrom, kPulseFrom, 1.0f});
  Tweens::Scale(boundary.transform(), Vector3(kPulseTo, kPulseTo, 1.0f), kBlinkSeconds)
      .SetLoops(-1, LoopType::Restart);
}

void LevelSelection::LoadLevel(int LvlNo) {
  if (LevelNo != -1) return;  // a level has been chosen already: the menu is on its way to the race
  LevelNo = LvlNo;
  LeaveToGameplay();
}

void LevelSelection::LeaveToGameplay() {
  SetPanelTouchable(*this, false);
  // LevelNo is read when this step runs, so LoadLevel has to set it before leaving.
  ExitTransition(&LevelSelection::LeaveToGameplay, [this] {
    if (MainMenuManager* menu = Manager()) menu->GotoGameplay(LevelNo);
  });
}

void LevelSelection::BackToModeSelection() {
  SetPanelTouchable(*this, false);
  ExitTransition(&LevelSelection::BackToModeSelection, [] {
    if (MainMenuManager* menu = Manager()) menu->OpenModeSelection();
  });
}

void LevelSelection::OpenShopFromLevelSelectin() {
  MainMenuManager* menu = Manager();
  // Without a shop the panel must not be locked, since no transition would follow.
  if (!menu || !menu->Shop_obj) return;
  SetPanelTouchable(*this, false);
  ExitTransition(&LevelSelection::OpenShopFromLevelSelectin, [] {
    if (MainMenuManager* m = Manager()) m->OpenShopAfterTransition();
  });
}

}  // namespace hl
