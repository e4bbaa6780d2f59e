// The result screen and the arcade statistics panel, and the wiring of every race screen.
#include "content/RaceScreensBuilder.h"

#include <string>

#include "content/LoadingScreenBuilder.h"
#include "content/NotificationPopupBuilder.h"
#include "content/RaceScreensLook.h"
#include "content/RaceScreensPanels.h"
#include "content/ui/GameSprites.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "race_screens/CompleteUI.h"
#include "race_screens/KeepClear.h"
#include "race_screens/PauseUI.h"
#include "race_screens/Scoreboard_Campaign.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"

namespace hl {

using namespace screens;

namespace {

// Narrow enough to stand beside the large banner on a 16:9 screen (which leaves 680 reference units).
constexpr float kPanelWidth = 640.0f;
// Positions are measured from the panel's centre with y upwards, so this height spans 310 down to
// -310.
constexpr float kPanelHeight = 620.0f;
// Leaves a margin of 20 units on each side of the 640-unit panel.
constexpr float kRowWidth = 600.0f;
constexpr float kRowHeight = 40.0f;
constexpr float kFirstRowY = 72.0f;
// Four units more than the row height, which is the gap between rows. The four rows are centred at
// 72, 28, -16 and -60, so the last ends at -80, just above the totals line, whose top is at -84. A
// fifth row would run into it.
constexpr float kRowPitch = 44.0f;

// Columns of the reward table, as centres across the panel.
constexpr float kNameX = -180.0f, kNameWidth = 220.0f;
// The name column spans -290 to -70 and this one -65 to 25, so a wider name would run into the
// amounts.
constexpr float kAmountX = -20.0f, kAmountWidth = 90.0f;
// The header, the rows and the totals line are all centred on x = 0 and take their columns from
// these constants, so changing one here keeps the table aligned.
constexpr float kSilverIconX = 50.0f, kSilverX = 122.0f;
constexpr float kGoldIconX = 180.0f, kGoldX = 250.0f, kValueWidth = 84.0f;
constexpr float kCoinIcon = 34.0f;

// What a race pays besides the level's own reward: per star, per stunt, per whole second in the air and
// per metre of drift. A clean three-star stunt run with a few jumps earns about a level's reward again.
void SetRewardRates(CompleteUI& ui) {
  // Three stars, for example, come to 150 silver and 3 gold. Stars are the one extra that carries
  // gold; the stunt, air and drift rates pay silver alone.
  ui.perStar_Silver = 50;
  ui.perStar_Gold = 1;
  ui.perSecStunt_Silver = 25;
  ui.perSecStunt_Gold = 0;
  ui.perSecAirTime_Silver = 10;
  ui.perSecAirTime_Gold = 0;
  ui.perSecDrift_Silver = 2;
  ui.perSecDrift_Gold = 0;
}

void SetLooks(CompleteUI& ui) {
  // The values are matched to GameResult_UI's members by position, so the order here must follow
  // that struct. The two looks use the same sprites and differ in title, small heading and colour.
  ui.Complete_items = GameResult_UI{
      "",        sprite::kBar, sprite::kBar, sprite::kPanel, sprite::kPanel, sprite::kPanel, "LEVEL COMPLETE",
      "REWARDS", kWin};
  ui.Fail_items = GameResult_UI{"",
                                sprite::kBar,
                                sprite::kBar,
                                sprite::kPanel,
                                sprite::kPanel,
                                sprite::kPanel,
                                "LEVEL FAILED",
                                "YOU STILL EARNED",
                                kLoss};
}

// Builds the upper part of the panel with the winning texts and colours as its starting look. The
// strip, ribbons and labels are stored in `ui`, so the screen can restyle them after it is built.
void BuildHeading(Transform& panel, CompleteUI& ui) {
  ui.TopBg = MakeTitleStrip(panel, kPanelWidth, kPanelHeight, kWin, &ui.Title, "LEVEL COMPLETE");
  ui.Ribbon1 = ui::MakeImage("Ribbon1", panel, At(0.0f, 214.0f, 580.0f, 4.0f), kWin, sprite::kBar);
  ui.SmallTitle = MakeLabel("SmallTitle", panel, At(0.0f, 194.0f, 360.0f, 28.0f), "REWARDS", 24, kText, true);
  ui.Ribbon2_1 = ui::MakeImage("Ribbon2_1", panel, At(-210.0f, 194.0f, 100.0f, 4.0f), kWin, sprite::kBar);
  ui.Ribbon2_2 = ui::MakeImage("Ribbon2_2", panel, At(210.0f, 194.0f, 100.0f, 4.0f), kWin, sprite::kBar);

  // The place and the star row are both centred at (0, 150) and would overlap if shown together.
  // Neither group is hidden here, so choosing between them is left to the code that shows the
  // screen.
  RectTransform* position = ui::MakeRect("positionPanel", panel, At(0.0f, 150.0f, 360.0f, 52.0f));
  MakeLabel("Caption", position->transform(), At(-80.0f, 0.0f, 180.0f, 48.0f), "POSITION", 24, kMuted, true);
  ui.RacePosVal =
      MakeLabel("RacePosVal", position->transform(), At(90.0f, 0.0f, 150.0f, 52.0f), "1st", 42, kWin, true);
  ui.positionPanel = position->gameObject();

  // Right of the place (or the stars), inside the plate.
  ui.BestTxt = MakeLabel("BestTxt", panel, At(292.0f, 150.0f, 170.0f, 60.0f), "", 22, kMuted, true);
  ui.BestTxt->gameObject()->SetActive(false);
  ui.NewBestColor = kWin;
  ui.BestColor = kMuted;
  RectTransform* stars = ui::MakeRect("StarPanel", panel, At(0.0f, 150.0f, 300.0f, 52.0f));
  for (int i = 0; i < 3; ++i) {
    // Gives centres at -70, 0 and 70. The empty slot stays visible while the filled star on the
    // same spot starts hidden, so earning a star means activating one object. Stars[0] is the
    // leftmost.
    const float x = -70.0f + 70.0f * static_cast<float>(i);
    MakeIcon("Slot" + std::to_string(i + 1), stars->transform(), At(x, 0.0f, 52.0f, 52.0f),
             sprite::kStarEmpty);
    Image* star = MakeIcon("Star" + std::to_string(i + 1), stars->transform(), At(x, 0.0f, 52.0f, 52.0f),
                           sprite::kStar);
    star->gameObject()->SetActive(false);
    ui.Stars.push_back(star->gameObject());
  }
  ui.StarPanel = stars->gameObject();
}

void BuildTableHeader(Transform& panel) {
  const float y = 108.0f;
  MakeLabel("Header", panel, At(kNameX, y, kNameWidth, 28.0f), "EARNED FOR", 20, kMuted, true,
            TextAnchor::MiddleLeft);
  MakeIcon("SilverIcon", panel, At(kSilverIconX, y, 26.0f, 26.0f), sprite::kSilver);
  MakeIcon("GoldIcon", panel, At(kGoldIconX, y, 26.0f, 26.0f), sprite::kGold);
}

// Makes one line of the table and returns its parts for the screen to fill in. `index` counts
// downwards from 0: index 2 gives 72 - 2 * 44 = -16. The labels are children of the row's image,
// so their own y is 0 and hiding the image's object hides the line.
RewardRow BuildRow(Transform& panel, const std::string& name, int index, const std::string& caption) {
  const float y = kFirstRowY - kRowPitch * static_cast<float>(index);
  RewardRow row;
  row.Name = name;
  row.Panel = ui::MakeImage(name, panel, At(0.0f, y, kRowWidth, kRowHeight), kRow, sprite::kPanel);
  Transform& r = row.Panel->transform();
  row.Name_val = MakeLabel("Name_val", r, At(kNameX, 0.0f, kNameWidth, kRowHeight), caption, 24, kText, false,
                           TextAnchor::MiddleLeft);
  row.Amount = MakeLabel("Amount", r, At(kAmountX, 0.0f, kAmountWidth, kRowHeight), "--", 24, kMuted);
  row.TotalSilver = MakeLabel("TotalSilver", r, At(kSilverX, 0.0f, kValueWidth, kRowHeight), "0", 28, kText,
                              true, TextAnchor::MiddleLeft);
  row.TotalGold = MakeLabel("TotalGold", r, At(kGoldX, 0.0f, kValueWidth, kRowHeight), "0", 28, kText, true,
                            TextAnchor::MiddleLeft);
  return row;
}

void BuildTotals(Transform& panel, CompleteUI& ui) {
  const float y = -104.0f;
  MakeLabel("TotalCaption", panel, At(kNameX, y, kNameWidth, 40.0f), "TOTAL", 30, kWin, true,
            TextAnchor::MiddleLeft);
  MakeIcon("TotalSilverIcon", panel, At(kSilverIconX, y, kCoinIcon, kCoinIcon), sprite::kSilver);
  ui.TotalSilverVal = MakeLabel("TotalSilverVal", panel, At(kSilverX, y, kValueWidth, 40.0f), "0", 34, kText,
                                true, TextAnchor::MiddleLeft);
  MakeIcon("TotalGoldIcon", panel, At(kGoldIconX, y, kCoinIcon, kCoinIcon), sprite::kGold);
  ui.TotalGoldVal = MakeLabel("TotalGoldVal", panel, At(kGoldX, y, kValueWidth, 40.0f), "0", 34, kText, true,
                              TextAnchor::MiddleLeft);
}

// Gathers the buttons while several functions build them, so they can be wired in one place
// afterwards. The pointers are not owning. WireResultButtons uses all of them without a null
// check, so the scoreboard button, the offers and both button groups must have been built first.
struct ResultButtons {
  Button* scoreboard = nullptr;
  Button* doubleReward = nullptr;
  Button* skipLevel = nullptr;
  Button* winMenu = nullptr;
  Button* winRestart = nullptr;
  Button* winNext = nullptr;
  Button* failMenu = nullptr;
  Button* failRestart = nullptr;
  Button* failNext = nullptr;
};

// The three offers and the notification share one spot on the panel, so at most one should be
// active at a time. They start hidden, and their objects are kept in `ui` so that it can switch on
// the one that fits the result.
void BuildOffers(Transform& panel, CompleteUI& ui, ResultButtons& b) {
  const float y = -174.0f;
  b.doubleReward = MakeIconButton("DoubleRewardPanel", panel, At(0.0f, y, 420.0f, kTouch), "DOUBLE REWARD",
                                  sprite::kVideo, kVideo);
  ui.DoubleRewardPanel = b.doubleReward->gameObject();
  b.skipLevel = MakeIconButton("SkipLevelPanel", panel, At(0.0f, y, 420.0f, kTouch), "SKIP LEVEL",
                               sprite::kVideo, kVideo);
  ui.SkipLevelPanel = b.skipLevel->gameObject();
  // After a loss, going on is offered only when the next level is open already (a replayed older level).
  b.failNext =
      MakeIconButton("Fail_Next_btn", panel, At(0.0f, y, 420.0f, kTouch), "NEXT LEVEL", sprite::kNext, kGo);
  ui.Fail_Next_btn = b.failNext->gameObject();
  ui.FailNotification = MakeLabel("FailNotification", panel, At(0.0f, y, 560.0f, 60.0f),
                                  "Win this level to open the next one", 26, kMuted)
                            ->gameObject();
  for (GameObject* o : {ui.DoubleRewardPanel, ui.SkipLevelPanel, ui.Fail_Next_btn, ui.FailNotification})
    o->SetActive(false);
}

// Menu, restart and (when `next` is asked for) next, spread evenly across the bottom of the panel.
GameObject* BuildWaysOut(Transform& panel, const char* name, Button*& menu, Button*& restart, Button** next) {
  RectTransform* group = ui::MakeRect(name, panel, At(0.0f, -264.0f, 600.0f, kTouch));
  Transform& g = group->transform();
  // Buttons are 190 wide and their centres end up 200 apart in both layouts, leaving gaps of 10.
  // Three buttons sit at -200, 0 and 200 and two at -100 and 100, so the group stays centred and
  // within its 600 units.
  const float step = next ? 200.0f : 100.0f;
  menu = MakeIconButton("Menu", g, At(-step, 0.0f, 190.0f, kTouch), "MENU", sprite::kHome, kNeutral);
  restart = MakeIconButton("Restart", g, At(next ? 0.0f : step, 0.0f, 190.0f, kTouch), "RESTART",
                           sprite::kRestart, kAccent);
  if (next) *next = MakeIconButton("Next", g, At(step, 0.0f, 190.0f, kTouch), "NEXT", sprite::kNext, kGo);
  (next ? *next : restart)->keyboardFirst = true;
  return group->gameObject();
}

// The winning and losing groups have separate buttons but share handlers, so a change to Restart,
// MainMenu or Next_LC affects both results.
void WireResultButtons(CompleteUI& c, const ResultButtons& b) {
  b.scoreboard->onClick.Add(&c, &CompleteUI::OpenScoreboard);
  b.doubleReward->onClick.Add(&c, &CompleteUI::WatchRewardedForDoubleCoins);
  b.skipLevel->onClick.Add(&c, &CompleteUI::WatchRewardedForSkipLevel);
  for (Button* menu : {b.winMenu, b.failMenu}) menu->onClick.Add(&c, &CompleteUI::MainMenu);
  for (Button* restart : {b.winRestart, b.failRestart}) restart->onClick.Add(&c, &CompleteUI::Restart);
  for (Button* next : {b.winNext, b.failNext}) next->onClick.Add(&c, &CompleteUI::Next_LC);
}

// Builds the whole result screen and stores its parts in the CompleteUI component. The component
// is added first because the later steps write into it, and wiring comes near the end because it
// needs the finished buttons.
CompleteUI* BuildResultScreen() {
  ResultButtons b;
  ScreenRoot root = MakeScreen("CompleteUI", RaceScreenOrder::kComplete, {kPanelWidth, kPanelHeight});
  auto* ui = root.canvas->gameObject()->AddComponent<CompleteUI>();
  ui->canvas = root.canvas;
  ui->_animation = root.animator;
  ui->Panel = root.panel->gameObject();
  ui->Bg_PH = root.backdrop;
  Transform& panel = root.panel->transform();
  ui->PanelBG_PH = MakePlate("PanelBG_PH", panel, {kPanelWidth, kPanelHeight}, kPlate);
  // Asks for the panel to be kept clear of the large banner, listing a move to the left before a
  // move up.
  ui->bannerRoom = root.panel->gameObject()->AddComponentWith<KeepClear>([](KeepClear& k) {
    k.banners = {BannerType::LargeBannerType};
    k.moves = {KeepClear::Move::Left, KeepClear::Move::Up};
  });
  SetRewardRates(*ui);
  SetLooks(*ui);
  BuildHeading(panel, *ui);
  // Works out to the centre (264, 266), in the panel's top right corner. It is written relative to
  // the panel's size, so it follows the corner if that size changes.
  b.scoreboard = MakeIconButton("ScoreboardBtn", panel,
                                At(kPanelWidth * 0.5f - 56.0f, kPanelHeight * 0.5f - 44.0f, kTouch, kTouch),
                                "", sprite::kTrophy, kNeutral);
  BuildTableHeader(panel);
  // Position in `reward` and place on screen are set separately, by the array index and by the
  // third argument, and must be kept in step. The captions are starting texts; the label of each
  // row stays reachable through Name_val.
  ui->reward[0] = BuildRow(panel, "LevelReward", 0, "Level Reward");
  ui->reward[1] = BuildRow(panel, "StuntsOrDrift", 1, "Drift");
  ui->reward[2] = BuildRow(panel, "AirTime", 2, "Air Time");
  ui->reward[3] = BuildRow(panel, "Stars", 3, "Stars Reward");
  BuildTotals(panel, *ui);
  BuildOffers(panel, *ui, b);
  ui->Complete_btns = BuildWaysOut(panel, "Complete_btns", b.winMenu, b.winRestart, &b.winNext);
  ui->Fail_btns = BuildWaysOut(panel, "Fail_btns", b.failMenu, b.failRestart, nullptr);
  // Both groups occupy the same strip at the bottom, so the losing one starts hidden and the
  // winning one is the default.
  ui->Fail_btns->SetActive(false);
  WireResultButtons(*ui, b);
  // The clip callback holds a Ref instead of the raw pointer and checks it when it runs, so a
  // screen that is gone by then is skipped.
  Ref<CompleteUI> screen(ui);
  AddOpenCloseClips(*root.animator, *root.canvas, *root.panel, CompleteUI::kInClip, CompleteUI::kOutClip,
                    [screen] {
                      if (CompleteUI* c = screen.Get()) c->DeInitialize();
                    });
  return ui;
}

// Shown for two seconds between the arcade finish and the result screen.
Canvas* BuildStatsPanel() {
  Canvas* stats = ui::MakeScreenCanvas("Complete_Stats_Panel", RaceScreenOrder::kStats);
  Transform& root = stats->transform();
  Image* plate = ui::MakeImage("Backdrop", root, At(0.0f, 0.0f, 700.0f, 300.0f), kPlate, sprite::kPanel);
  MakeTitleStrip(plate->transform(), 700.0f, 300.0f, kAccent, nullptr, "RACE STATS");
  MakeIcon("Trophy", plate->transform(), At(0.0f, -40.0f, 120.0f, 120.0f), sprite::kTrophy);
  // Disables the canvas and leaves its object active, so showing the panel means enabling the
  // canvas again.
  stats->SetEnabled(false);
  return stats;
}

}  // namespace

// Creates the screens and links those that need each other: the result screen gets its statistics
// panel and the loading screen gets the notification popup. The popup must therefore exist before
// that last link is made. The screens still have no GameManager when this returns; WireRaceScreens
// supplies it.
RaceScreens BuildRaceScreens(GlobalManager& global) {
  RaceScreens out;
  out.complete = BuildResultScreen();
  out.complete->Complete_Stats_Panel = BuildStatsPanel();
  out.scoreboard = BuildScoreboard();
  out.pause = BuildPauseScreen();

  out.notification = BuildNotificationPopup();
  // The popup and the loading screen come from builders outside the race screens, so their sorting
  // orders are set here to place them among the race's own canvases.
  out.notification->GetComponent<Canvas>()->sortingOrder = RaceScreenOrder::kNotification;
  out.loading = BuildLoadingScreen(&global);
  out.loading->canvas->sortingOrder = RaceScreenOrder::kLoading;
  // Unlike the statistics panel, the loading canvas is left enabled, so it is showing as soon as
  // the screens are built.
  out.loading->canvas->SetEnabled(true);
  out.loading->Notification = out.notification;
  return out;
}

// Second step after BuildRaceScreens: gives the result, pause and scoreboard screens their game
// manager, which must outlive their use of it. `pauseButton` may be null; no click handler is
// added then, and the pause screen's PauseBtn is null as well.
void WireRaceScreens(const RaceScreens& screens, GameManager& gm, Button* pauseButton) {
  screens.complete->GM = &gm;
  screens.pause->GM = &gm;
  screens.scoreboard->GM = &gm;
  if (pauseButton) pauseButton->onClick.Add(screens.pause, &PauseUI::PauseGame);
  screens.pause->PauseBtn = pauseButton;
}

}  // namespace hl
