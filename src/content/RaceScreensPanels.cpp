/*
 * Builds the pause screen and the scoreboard in the same steps: make the hidden screen, add its
 * component to the canvas object, hand over the widgets that component works with, and connect the
 * buttons to its methods. Last come the open and close clips; the closing one calls the
 * component's DeInitialize when it ends. Positions are measured from the panel's centre.
 */
#include "content/RaceScreensPanels.h"

#include <functional>
#include <string>

#include "content/RaceScreensBuilder.h"
#include "content/RaceScreensLook.h"
#include "content/ui/GameSprites.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/PositionManager.h"
#include "race_screens/KeepClear.h"
#include "race_screens/PauseUI.h"
#include "race_screens/Scoreboard_Campaign.h"

namespace hl {

using namespace screens;

namespace {

// Narrow enough to stand beside the large banner on a 16:9 screen (which leaves 680 reference units).
constexpr float kPauseWidth = 640.0f;
constexpr float kPauseHeight = 600.0f;
// The caption spans -280 to -110, which leaves 25 units before the first switch option at -85.
constexpr float kCaptionX = -195.0f;
constexpr float kCaptionWidth = 170.0f;

// The actions passed in hold a plain pointer to the screen they call, so the owner given here must
// be that same screen.
void OnClick(Button* button, Object* owner, std::function<void()> action) {
  button->onClick.Add(owner, std::move(action));
}

// A labelled row of a switch: the caption on the left, the options to its right.
void BuildSwitch(Transform& panel, float y, const char* caption, const char* onIcon, const char* offIcon,
                 Button*& on, Button*& off, PauseUI& pause, void (PauseUI::*toggle)(bool)) {
  MakeLabel(std::string(caption) + "Caption", panel, At(kCaptionX, y, kCaptionWidth, kTouch), caption, 30,
            kMuted, true, TextAnchor::MiddleLeft);
  // One colour for both: the lit one is the choice.
  on = MakeIconButton(std::string(caption) + "On", panel, At(5.0f, y, 180.0f, kTouch), "ON", onIcon, kAccent);
  // ON spans -85 to 95 and OFF 105 to 285, a gap of 10 between two touch targets. Both pointers
  // are references to the screen's own fields, so it can reach the buttons later.
  off = MakeIconButton(std::string(caption) + "Off", panel, At(195.0f, y, 180.0f, kTouch), "OFF", offIcon,
                       kAccent);
  // Neither option is marked as chosen here; both start out looking the same.
  for (Button* b : {on, off}) StyleAsOption(*b);
  // One handler serves both buttons, and the argument tells it which was pressed.
  OnClick(on, &pause, [p = &pause, toggle] { (p->*toggle)(true); });
  OnClick(off, &pause, [p = &pause, toggle] { (p->*toggle)(false); });
}

// Three buttons whose index is the quality level handed to SetGraphicsQuality: 0 low, 1 medium, 2
// high. They are centred at -40, 90 and 220, each 120 wide with 10 between them.
void BuildQuality(Transform& panel, float y, PauseUI& pause) {
  MakeLabel("QualityCaption", panel, At(kCaptionX, y, kCaptionWidth, kTouch), "QUALITY", 30, kMuted, true,
            TextAnchor::MiddleLeft);
  const char* names[] = {"LOW", "MEDIUM", "HIGH"};
  for (int i = 0; i < 3; ++i) {
    Button* b = MakeIconButton(std::string("Quality") + names[i], panel,
                               At(-40.0f + 130.0f * static_cast<float>(i), y, 120.0f, kTouch), names[i],
                               nullptr, kAccent, 26);
    StyleAsOption(*b);
    OnClick(b, &pause, [p = &pause, i] { p->SetGraphicsQuality(i); });
    // The list keeps the order of the levels, so an index into it is also a quality level. The
    // tick below needs the second entry to exist.
    pause.qualityBtns.push_back(b);
  }
  // Sits on the chosen button's top-right corner; the screen moves it from button to button.
  Image* tick =
      MakeIcon("TickImg", pause.qualityBtns[1]->transform(),
               ui::Place{{1.0f, 1.0f}, {-4.0f, -4.0f}, {36.0f, 36.0f}, {0.5f, 0.5f}}, sprite::kCheck, kGo);
  // The tick starts as a child of the medium button. Its place is relative to its parent's corner,
  // so it fits any of the three equal buttons.
  pause.TickImg = &tick->transform();
}

}  // namespace

// The component is added first because the rows below write their buttons into its fields and bind
// their clicks to it.
PauseUI* BuildPauseScreen() {
  ScreenRoot root = MakeScreen("PauseUI", RaceScreenOrder::kPause, {kPauseWidth, kPauseHeight});
  auto* pause = root.canvas->gameObject()->AddComponent<PauseUI>();
  pause->canvas = root.canvas;
  pause->_animation = root.animator;
  pause->Panel = root.panel->gameObject();
  Transform& panel = root.panel->transform();
  MakePlate("Plate", panel, {kPauseWidth, kPauseHeight}, kPlate);
  MakeTitleStrip(panel, kPauseWidth, kPauseHeight, kAccent, nullptr, "PAUSED");
  // The button's centre is at 264, 256, on the middle line of the title strip, with its right edge
  // 12 units inside the panel.
  Button* close = MakeIconButton("Close", panel,
                                 At(kPauseWidth * 0.5f - 56.0f, kPauseHeight * 0.5f - 44.0f, kTouch, kTouch),
                                 "", sprite::kClose, kNeutral);
  // The corner button and Resume call different methods of the screen, so a change to one way of
  // leaving does not carry over to the other.
  close->onClick.Add(pause, &PauseUI::No_Quit);

  // Rows a touch target and a little apart, from under the title strip to the ways out.
  BuildSwitch(panel, 158.0f, "SOUND", sprite::kSoundOn, sprite::kSoundOff, pause->SoundOn, pause->SoundOff,
              *pause, &PauseUI::ToggleSound);
  BuildSwitch(panel, 62.0f, "MUSIC", sprite::kMusic, sprite::kSoundOff, pause->MusicOn, pause->MusicOff,
              *pause, &PauseUI::ToggleMusic);
  BuildQuality(panel, -34.0f, *pause);
  BuildSwitch(panel, -130.0f, "GHOST", sprite::kCar, sprite::kClose, pause->GhostOn, pause->GhostOff, *pause,
              &PauseUI::ToggleGhost);

  // The rows above step down by 96, a touch target of 88 plus 8. This last row is 102 lower, which
  // sets it apart, and ends at -276, inside the panel's edge at -300.
  const float y = -232.0f;
  MakeIconButton("Menu", panel, At(-200.0f, y, 190.0f, kTouch), "MENU", sprite::kHome, kNeutral)
      ->onClick.Add(pause, &PauseUI::MainMenu);
  MakeIconButton("Restart", panel, At(0.0f, y, 190.0f, kTouch), "RESTART", sprite::kRestart, kAccent)
      ->onClick.Add(pause, &PauseUI::Restart);
  Button* resume =
      MakeIconButton("Resume", panel, At(200.0f, y, 190.0f, kTouch), "RESUME", sprite::kPlay, kGo);
  resume->onClick.Add(pause, &PauseUI::ResumeGame);
  resume->keyboardFirst = true;

  // Beside the large banner the pause shows, where the screen has room for both.
  pause->bannerRoom = root.panel->gameObject()->AddComponentWith<KeepClear>([](KeepClear& k) {
    k.banners = {BannerType::LargeBannerType};
    k.moves = {KeepClear::Move::Left, KeepClear::Move::Up};
  });

  // The close clip's event can outlive the screen, so the component is looked up again when it
  // fires.
  Ref<PauseUI> screen(pause);
  AddOpenCloseClips(*root.animator, *root.canvas, *root.panel, PauseUI::kInClip, PauseUI::kOutClip, [screen] {
    if (PauseUI* p = screen.Get()) p->DeInitialize();
  });
  return pause;
}

Scoreboard_Campaign* BuildScoreboard() {
  constexpr float kWidth = 900.0f, kHeight = 600.0f;
  // Column centres, shared by the headers and the rows. The row plates are centred on the panel,
  // so the same x lines up in both; moving a plate sideways would break the columns.
  constexpr float kPosX = -350.0f, kNameX = -150.0f, kTimeX = 110.0f, kCarX = 300.0f;
  ScreenRoot root = MakeScreen("Scoreboard_Campaign", RaceScreenOrder::kScoreboard, {kWidth, kHeight});
  GameObject& object = *root.canvas->gameObject();
  object.SetActive(false);  // before the board exists, so that making it does not fill it
  auto* board = object.AddComponent<Scoreboard_Campaign>();
  board->canvas = root.canvas;
  board->_animation = root.animator;
  board->Panel = root.panel->gameObject();
  Transform& panel = root.panel->transform();
  MakePlate("Plate", panel, {kWidth, kHeight}, kPlate);
  MakeTitleStrip(panel, kWidth, kHeight, kAccent, nullptr, "STANDINGS");
  // Stands at the left end of the title strip, across from the close button.
  board->Player_Pos_txt =
      MakeLabel("Player_Pos_txt", panel, At(-kWidth * 0.5f + 90.0f, kHeight * 0.5f - 44.0f, 140.0f, 80.0f),
                "1st", 44, kWin, true);
  MakeIconButton("Close", panel, At(kWidth * 0.5f - 56.0f, kHeight * 0.5f - 44.0f, kTouch, kTouch), "",
                 sprite::kClose, kNeutral)
      ->onClick.Add(board, &Scoreboard_Campaign::Close);

  const float headerY = 180.0f;
  MakeLabel("PosHeader", panel, At(kPosX, headerY, 100.0f, 30.0f), "POS", 22, kMuted, true);
  MakeLabel("NameHeader", panel, At(kNameX, headerY, 260.0f, 30.0f), "DRIVER", 22, kMuted, true,
            TextAnchor::MiddleLeft);
  MakeLabel("TimeHeader", panel, At(kTimeX, headerY, 160.0f, 30.0f), "TIME", 22, kMuted, true);
  MakeLabel("CarHeader", panel, At(kCarX, headerY, 200.0f, 30.0f), "CAR", 22, kMuted, true);
  // Six rows 56 high at a step of 64, from 124 down to -196. The last one ends at -224, well above
  // the panel's edge at -300.
  for (int i = 0; i < 6; ++i) {
    const float y = 124.0f - 64.0f * static_cast<float>(i);
    playerStats row;
    row.name = "Row" + std::to_string(i + 1);
    Image* plate = ui::MakeImage(row.name, panel, At(0.0f, y, 840.0f, 56.0f), kRow, sprite::kPanel);
    // The labels are children of the plate, so switching the plate's object off or on takes the
    // whole row with it.
    Transform& r = plate->transform();
    row.statsUI_obj = plate->gameObject();
    // The place belongs to the row, not to a driver: the first row reads as first, whoever fills
    // it.
    row.Position_Txt = MakeLabel("Position_Txt", r, At(kPosX, 0.0f, 100.0f, 56.0f),
                                 PositionManager::Ordinal(i + 1), 28, kWin, true);
    row.PlayerName_Txt = MakeLabel("PlayerName_Txt", r, At(kNameX, 0.0f, 260.0f, 56.0f), "--", 28, kText,
                                   true, TextAnchor::MiddleLeft);
    row.Time_Txt = MakeLabel("Time_Txt", r, At(kTimeX, 0.0f, 160.0f, 56.0f), "0:0", 28, kText);
    row.Car_Name_Txt = MakeLabel("Car_Name_Txt", r, At(kCarX, 0.0f, 200.0f, 56.0f), "", 26, kMuted);
    row.statsUI_obj->SetActive(false);
    // The list stores a copy, so every field has to be set before this; later changes to the local
    // row would be lost.
    board->stats_UI.push_back(row);
  }
  // As on the pause screen, the closing event checks that the board still exists before calling
  // it.
  Ref<Scoreboard_Campaign> screen(board);
  AddOpenCloseClips(*root.animator, *root.canvas, *root.panel, Scoreboard_Campaign::kInClip,
                    Scoreboard_Campaign::kOutClip, [screen] {
                      if (Scoreboard_Campaign* s = screen.Get()) s->DeInitialize();
                    });
  return board;
}

}  // namespace hl
