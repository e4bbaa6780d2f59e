// The first arcade race on a fresh profile teaches the controls: each hint freezes the race until its
// control is pressed through the touch path, the pause button stays hidden throughout, and the tutorial is
// recorded in the saved profile so that it never comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RaceSceneHarness.h"
#include "content/ServiceObjects.h"
#include "content/TutorialAutopilot.h"
#include "content/ui/UiElements.h"
#include "menu/TutorialScript.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/Screen.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "race_screens/GameplayUI.h"
#include "vehicles/PlayerInput.h"

namespace hl {
namespace {

using testing::RaceSceneHarness;

// 1800 frames, 30 s of game time at the harness's 1/60 s step: the limit for a race to load and
// reach the awaited state.
constexpr long long kSetUpFrames = 60 * 30;
// The touch id; press and release must carry the same one to count as a single finger.
constexpr int kFinger = 3;

// In teaching order: entry i is the event of tutorialActions[i], and the tests index both with the
// same step number.
const std::vector<std::string> kArcadeEvents = {"Tutorial_SteerLeft", "Tutorial_SteerRight", "Tutorial_Brake",
                                                "Tutorial_Nitro"};

// Gives each test a fresh profile, on which the controls tutorial has not been completed. `game`
// is a member, so its data folder and engine exist before SetUp points the analytics at that
// folder and builds the service objects.
class FirstArcadeRace : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalyticsSdk::Reset();
    AnalyticsSdk::Configure(DataFolder::PathFor("analytics.jsonl"), DependencyStatus::Available, 0.0f);
    BuildServiceObjects();
  }
  void TearDown() override {
    TutorialAutopilot::Enabled = false;
    AnalyticsSdk::Reset();
  }

  // Looked up afresh on each call, because loading another race replaces the GameManager. It gives
  // null until the manager and its HUD exist, so callers can poll it from the first frame of a
  // load.
  static TutorialScript* Tutorial() {
    GameManager* gm = GameManager::Instance;
    return gm && gm->Gameplay_obj ? gm->Gameplay_obj->ArcadeControl_UI_Tutorial : nullptr;
  }
  // False both before the tutorial exists and between hints, which lets it serve directly as a
  // RunUntil condition.
  static bool Waiting() {
    TutorialScript* t = Tutorial();
    return t && t->IsWaiting();
  }
  static bool RaceRunning() {
    GameManager* gm = GameManager::Instance;
    return gm && gm->PlayerCar && gm->MyRace && !gm->IsGamePlayHalted;
  }
  // A null pointer counts as hidden. EXPECT_FALSE(Shown(x)) therefore also passes when x does not
  // exist.
  static bool Shown(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

  // Press and release each get a frame of their own, so the input system sees both phases. A tap
  // costs two frames, which matters where a test counts time between hints.
  void Tap(const Button& button) {
    const Vector2 at = TutorialAutopilot::TouchPoint(button);
    InputState::TouchEvent(kFinger, TouchPhase::Began, at);
    game.Frame();
    InputState::TouchEvent(kFinger, TouchPhase::Ended, at);
    game.Frame();
  }

  RaceSceneHarness game;
};

// Plays all four steps by touch. At each one the race must be frozen, a wrong control must leave
// it frozen, and the right control must release it and report its event.
TEST_F(FirstArcadeRace, EachHintFreezesTheRaceUntilItsControlIsPressed) {
  ASSERT_TRUE(game.Start("Arcade:1", false));
  ASSERT_TRUE(game.RunUntil(Waiting, kSetUpFrames)) << "no tutorial on a fresh profile";
  GameManager& gm = *GameManager::Instance;
  GameplayUI& hud = *gm.Gameplay_obj;
  TutorialScript& tutorial = *Tutorial();
  ASSERT_EQ(tutorial.tutorialActions.size(), kArcadeEvents.size());
  EXPECT_EQ(tutorial.Controller, gm.PlayerCar.Get());
  EXPECT_EQ(tutorial.modeType, ModeType::Arcade);

  const char* taught[] = {"Left", "Right", "Brake", "Nos_btn"};
  for (std::size_t step = 0; step < kArcadeEvents.size(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // RunUntil tests before it steps, so the first round passes at once. Later rounds allow 300
    // frames, 5 s, for the 2.5 s gap between hints.
    ASSERT_TRUE(game.RunUntil(Waiting, 60 * 5));
    EXPECT_EQ(tutorial.Index, static_cast<int>(step));
    const TutorialAction& action = tutorial.tutorialActions[step];
    EXPECT_TRUE(Shown(action.Parent)) << "hint hidden";
    EXPECT_TRUE(Shown(action.Button)) << "marker hidden";
    if (step > 0) {
      EXPECT_FALSE(Shown(tutorial.tutorialActions[step - 1].Button)) << "old marker still up";
    }
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Frozen: the race clock does not move while the hint waits.
    const float clock = gm.Timer;
    // Frames still run while the time scale is 0; only scaled time stands still, so the clock must
    // keep the exact same value.
    game.Frames(30);
    EXPECT_EQ(gm.Timer, clock);
    EXPECT_FALSE(Shown(hud.PauseBtn));
    EXPECT_FALSE(Shown(hud.CamBtn));

    // Another taught control does not perform this step.
    const Button* other = nullptr;
    // Takes the first taught control that is on screen and is not this step's own. In step 1
    // ("Right") that is "Left" if it is shown. Hidden controls are passed over since a finger
    // could not press them.
    for (const char* name : taught) {
      Transform* t = hud.Controls->transform().Find(name);
      ASSERT_NE(t, nullptr) << name;
      // The std::string makes this compare the text; two char pointers would compare addresses.
      if (name != std::string(taught[step]) && t->gameObject()->activeInHierarchy()) {
        other = t->gameObject()->GetComponent<Button>();
        break;
      }
    }
    ASSERT_NE(other, nullptr);
    Tap(*other);
    EXPECT_TRUE(tutorial.IsWaiting()) << "a press of another control performed the step";
    EXPECT_EQ(Time::timeScale(), 0.0f);

    Button* control = hud.Controls->transform().Find(taught[step])->gameObject()->GetComponent<Button>();
    ASSERT_TRUE(Shown(control)) << "the taught control is not on screen";
    Tap(*control);
    EXPECT_FALSE(tutorial.IsWaiting());
    EXPECT_FALSE(Shown(action.Parent));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Other services may report events too, so only the latest one is checked here; the whole
    // sequence is compared at the end.
    EXPECT_EQ(AnalyticsSdk::ReportedEvents().back(), kArcadeEvents[step]);
    // A second tap before the next hint does nothing.
    Tap(*control);
    if (step + 1 < kArcadeEvents.size()) {
      EXPECT_EQ(tutorial.Index, static_cast<int>(step + 1));
      EXPECT_FALSE(Shown(hud.PauseBtn));
      // The race runs for 2.5 s before the next hint.
      game.Frames(60 * 2);
      // The two taps took 4 frames and the run 120, so 124 frames or about 2.07 s have passed
      // since the press began, still short of 2.5 s.
      EXPECT_FALSE(tutorial.IsWaiting());
      EXPECT_GT(gm.Timer, clock);
    }
  }
  // After the last step the tutorial object switches itself off, which may take a few frames; the
  // checks below need that to have happened.
  ASSERT_TRUE(game.RunUntil([&] { return !Shown(&tutorial); }, 10));
  EXPECT_TRUE(Shown(hud.PauseBtn));
  EXPECT_TRUE(Shown(hud.CamBtn));
  // A HUD without a nitro button passes as well; if there is one, it must be visible.
  EXPECT_TRUE(Shown(hud.NosButton) || !hud.NosButton);
  EXPECT_TRUE(Shown(hud.TutorialCompletionNotification));
  EXPECT_EQ(Time::timeScale(), 1.0f);

  std::vector<std::string> events = AnalyticsSdk::ReportedEvents();
  std::vector<std::string> tutorialEvents;
  for (const std::string& e : events)
    if (e.rfind("Tutorial_", 0) == 0) tutorialEvents.push_back(e);
  EXPECT_EQ(tutorialEvents, kArcadeEvents) << "each step reported once, in order";

  // Saved at once, in the file.
  const TextRead saved = TextFile::Read(GlobalManager::SavePath());
  ASSERT_TRUE(saved.ok());
  const std::optional<Json> profile = ParseJsonText(saved.text);
  ASSERT_TRUE(profile.has_value());
  // Read back from disk, so a flag set only in memory would fail. The stunt flag is separate and
  // must stay false.
  EXPECT_EQ((*profile)["isArcadeUITutorialCompleted"], true);
  EXPECT_EQ((*profile)["isStuntUITutorialCompleted"], false);
}

// A desktop player goes through every hint with the keys that drive the car; a wrong key does nothing.
TEST_F(FirstArcadeRace, TheDrivingKeysPerformTheirStepsToo) {
  ASSERT_TRUE(game.Start("Arcade:1", false));
  ASSERT_TRUE(game.RunUntil(Waiting, kSetUpFrames));
  TutorialScript& tutorial = *Tutorial();
  // Same order as the tutorial's actions: keys[i] performs step i.
  const KeyCode keys[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::N};
  ASSERT_EQ(tutorial.tutorialActions.size(), std::size(keys));
  for (std::size_t step = 0; step < std::size(keys); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    ASSERT_TRUE(game.RunUntil(Waiting, 60 * 5));
    // The next step's key, wrapping at the end: step 0 tries RightArrow, and step 3 gives (3 + 1)
    // % 4 = 0, LeftArrow. A step that accepted any driving key would fail here.
    const KeyCode wrong = keys[(step + 1) % std::size(keys)];
    InputState::KeyEvent(wrong, true);
    game.Frame();
    InputState::KeyEvent(wrong, false);
    game.Frame();
    EXPECT_TRUE(tutorial.IsWaiting()) << "another key performed the step";
    InputState::KeyEvent(keys[step], true);
    game.Frame();
    InputState::KeyEvent(keys[step], false);
    game.Frame();
    EXPECT_FALSE(tutorial.IsWaiting()) << "the step's key did not perform it";
  }
  EXPECT_TRUE(game.RunUntil([&] { return !Shown(&tutorial); }, 10));
}

// Runs two whole races on one profile: the first with the tutorial, the second without. The event
// log is not reset in between, so it covers both.
TEST_F(FirstArcadeRace, TheAutopilotPlaysTheTutorialThroughTheTouchPathAndItRunsOncePerInstallation) {
  ASSERT_TRUE(game.Start("Arcade:1", true));
  ASSERT_TRUE(game.RunUntil(Waiting, kSetUpFrames));
  GameplayUI& hud = *GameManager::Instance->Gameplay_obj;
  // The car's own autopilot steers by setting the buttons directly; count the touches that land on the HUD.
  int touched = 0;
  // The listeners hold a reference to the local `touched`, and its address is their key. The count
  // is checked before the second race is started.
  for (const char* name : {"Left", "Right", "Brake", "Nos_btn"})
    hud.Controls->transform().Find(name)->gameObject()->GetComponent<Button>()->onPointerDown.Add(
        &touched, std::function<void()>([&touched] { ++touched; }));
  bool pauseSeen = false;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        // RunUntil calls this before each frame, so it also watches the whole race: once the pause
        // button has been seen beside the tutorial, pauseSeen stays true.
        pauseSeen = pauseSeen || (Tutorial() && Shown(Tutorial()) && Shown(hud.PauseBtn));
        return RaceRunFinished();
      },
      60 * 300));
  EXPECT_FALSE(pauseSeen) << "the pause button came up during the tutorial";
  // One touch per step: fewer would mean a step was performed without the touch path, more that a
  // control was pressed again.
  EXPECT_EQ(touched, 4);
  EXPECT_TRUE(game.data->globalManager.playerData.isArcadeUITutorialCompleted);
  std::vector<std::string> tutorialEvents;
  for (const std::string& e : AnalyticsSdk::ReportedEvents())
    if (e.rfind("Tutorial_", 0) == 0) tutorialEvents.push_back(e);
  EXPECT_EQ(tutorialEvents, kArcadeEvents);

  // The next race on this installation: no tutorial, the race is not held still, the pause button is up.
  ASSERT_TRUE(game.Start("Arcade:1", true));
  // RunUntil tests its condition before stepping, so these frames give the new race a chance to
  // replace the finished one before RaceRunning looks at the GameManager.
  game.Frames(2);
  ASSERT_TRUE(game.RunUntil(RaceRunning, kSetUpFrames));
  game.Frames(60 * 3);
  EXPECT_FALSE(Shown(Tutorial()));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Shown(GameManager::Instance->Gameplay_obj->PauseBtn));
  ASSERT_TRUE(game.RunUntil(RaceRunFinished, 60 * 300));
  tutorialEvents.clear();
  for (const std::string& e : AnalyticsSdk::ReportedEvents())
    if (e.rfind("Tutorial_", 0) == 0) tutorialEvents.push_back(e);
  EXPECT_EQ(tutorialEvents, kArcadeEvents) << "no tutorial events from the second race";
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a
// spanning x 0 to 100 and b starting at 100, 100 < 100 is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// Edges count as inside: at width 1280, a rectangle with x 1180 and width 100 ends exactly at 1280
// and passes.
bool Inside(const Rect& inner, float width, float height) {
  return inner.x >= 0.0f && inner.y >= 0.0f && inner.x + inner.width <= width &&
         inner.y + inner.height <= height;
}

// Every hint stays on screen and off every control, on a phone-shaped, a wide and a squarer window.
TEST_F(FirstArcadeRace, HintsStayOnScreenAndOffTheControlsOnAnyWindowShape) {
  ASSERT_TRUE(game.Start("Arcade:1", false));
  ASSERT_TRUE(game.RunUntil(Waiting, kSetUpFrames));
  GameplayUI& hud = *GameManager::Instance->Gameplay_obj;
  // The pointers are gathered once, but ScreenRect is read again for every window size, since the
  // layout moves with it.
  std::vector<const RectTransform*> controls;
  for (const char* name : {"Left", "Right", "Brake", "Accelerator", "Nos_btn"})
    controls.push_back(hud.Controls->transform().Find(name)->gameObject()->GetComponent<RectTransform>());
  struct Size {
    int width, height;
  };
  for (const Size& size : {Size{1280, 720}, Size{2400, 1080}, Size{1024, 768}, Size{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Screen::SetSize(size.width, size.height);
    // The canvases need a frame to lay themselves out for the new size before positions are read.
    game.Frame();
    // Covers all the steps, though the race still waits at the first: the other hints are measured
    // without being shown.
    for (const TutorialAction& step : Tutorial()->tutorialActions) {
      SCOPED_TRACE(step.AnalyticEvent);
      for (const char* part : {"Panel", "Arrow"}) {
        Transform* t = step.Parent->transform().Find(part);
        ASSERT_NE(t, nullptr) << part;
        const Rect r = t->gameObject()->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(Inside(r, static_cast<float>(size.width), static_cast<float>(size.height))) << part;
        for (const RectTransform* control : controls)
          EXPECT_FALSE(Overlap(r, control->ScreenRect()))
              << part << " covers " << control->gameObject()->name;
      }
    }
  }
  // Screen is static, so the size would otherwise outlast this test.
  Screen::Reset();
}

// The autopilot's finger goes through the interface's hit-testing: a screen over the HUD stops it, as it
// would stop a player's finger.
TEST_F(FirstArcadeRace, TheAutopilotsTapIsStoppedByAScreenOverTheControls) {
  ASSERT_TRUE(game.Start("Arcade:1", true));
  ASSERT_TRUE(game.RunUntil(Waiting, kSetUpFrames));
  Canvas* cover = ui::MakeScreenCanvas("Cover", 500);
  ui::MakeStretchedImage("Block", cover->transform(), {0.0f, 0.0f, 0.0f, 0.2f});
  // Drops messages from loading the race, so that the warning looked for below must come from the
  // blocked tap.
  Debug::ClearDiagnostics();
  game.Frames(60 * 5);
  EXPECT_TRUE(Waiting());
  // Five seconds of attempts must leave the tutorial at its first hint and the race frozen.
  EXPECT_EQ(Tutorial()->Index, 0);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  bool warned = false;
  for (const std::string& line : Debug::Diagnostics())
    warned = warned || line.find("'Left'") != std::string::npos;
  EXPECT_TRUE(warned) << "the stalled tutorial was not reported";
  cover->gameObject()->SetActive(false);
  // With the cover gone and nothing else done, the step must complete within 120 frames, which
  // shows that the autopilot keeps trying after a blocked tap.
  EXPECT_TRUE(game.RunUntil([] { return !Waiting(); }, 60 * 2));
  EXPECT_EQ(AnalyticsSdk::ReportedEvents().back(), kArcadeEvents[0]);
}

// The profile is fresh here too, as the last check confirms, so it is the mode and not a finished
// tutorial that keeps the hints away.
TEST_F(FirstArcadeRace, StuntModesNeverStartTheControlsTutorial) {
  ASSERT_TRUE(game.Start("Classic:1", false));
  ASSERT_TRUE(game.RunUntil(RaceRunning, kSetUpFrames));
  game.Frames(60);
  GameplayUI& hud = *GameManager::Instance->Gameplay_obj;
  EXPECT_FALSE(Shown(hud.ArcadeControl_UI_Tutorial));
  EXPECT_FALSE(Shown(hud.StuntControl_UI_Tutorial));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(game.data->globalManager.playerData.isArcadeUITutorialCompleted);
}

}  // namespace
}  // namespace hl
