// The race HUD as the scene lays it out: which panels and controls the race start reveals for each family
// of modes and each race rule, the controls tutorials' hand-back, the objective banner and the quit panel.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "cameras/CarCameraScript.h"
#include "cameras/StartAnim.h"
#include "content/GamePlayHud.h"
#include "content/StartSequenceBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race_screens/GameplayUI.h"

namespace hl {
namespace {

// Both overloads ask activeInHierarchy rather than activeSelf, so a panel that is on but sits
// under a switched-off parent counts as hidden. A null pointer also counts as hidden instead of
// crashing the test.
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
bool Shown(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }

// The fixture wires a HUD to a race controller and a rules object that stay inactive. A test sets
// the mode and the rules first and then calls StartRace, because the race start reads them to
// choose its panels. Time then moves through Frames, at 0.02 s a frame.
class Hud : public EngineTest {
 protected:
  void SetUp() override {
    // The banner and quit panel tests wait for timed changes over several frames, so the systems
    // that advance tweens and animators join the engine before the HUD is built.
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AnimatorSystem>();
    global.CurrentMode = &mode;
    global.CurrentLevel = 2;
    // The race controller and the race rules are only read by the HUD; they are never switched on.
    GameObject* race = GameObject::Create("Race");
    // The order matters: the object is off before it gets a component, and Rules is created
    // beneath it, so both are inactive in the hierarchy from the start.
    race->SetActive(false);
    gm = race->AddComponent<GameManager>();
    gm->globalManager = &global;
    // The race begins halted, so a test that later finds the flag cleared knows that the race
    // start cleared it.
    gm->IsGamePlayHalted = true;
    rules = GameObject::Create("Rules", &race->transform())->AddComponent<RaceManager_QV>();
    PositionManager* standings = GameObject::Create("Standings")->AddComponent<PositionManager>();
    hud = BuildGamePlayHud(*standings, global);
    ui = hud.gameplay;
    ui->GM = gm;
    ui->raceManager = rules;
    Frames(1);
  }
  // The tutorial object the tutorials' builder hangs on the HUD; a plain object is enough to be shown.
  GameObject* AddTutorial(GameObject*& slot) {
    // The slot is a reference to the HUD's own field, so the HUD itself can show and hide the new
    // object. It starts hidden, which lets a test tell whether the race start showed it.
    slot = GameObject::Create("Tutorial", &ui->transform());
    slot->SetActive(false);
    return slot;
  }
  // The Race is a local that is gone when this returns, so the HUD has to take the objective,
  // mission and target during the call. Set Start_Cine_Obj beforehand to get a start sequence;
  // without it the race starts inside this call.
  void StartRace(SecondaryMissionType mission, float target = 25.0f) {
    Race race;
    race.secondaryMissionType = mission;
    race.secondaryMissionTargetValue1 = target;
    race.Objective = "Finish 1st";
    ui->AllAssetsSpawned(race);  // no start sequence here: the race starts at once
  }

  // The mode and the manager are held by value, and the manager, the controller and the HUD are
  // given their addresses, so each test starts with fresh progress data.
  Mode_SO mode;
  GlobalManager global;
  GameManager* gm = nullptr;
  RaceManager_QV* rules = nullptr;
  GamePlayHud hud;
  GameplayUI* ui = nullptr;
};

// The rows are filled by position, and seven bools stand side by side: two timer inputs, then five
// expectations. ArcadeAlone, for example, reads true, false for a countdown, then true, false,
// false, true, true for what is shown.
struct RuleCase {
  const char* name;
  ModeType mode;
  int opponents;
  SecondaryMissionType mission;
  bool reverseTimer, forwardTimer;
  // What the race start shows.
  bool arcadeControls, stuntControls, position, missionPanel, clock;
  const char* title;
};

class HudPerRule : public Hud, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(HudPerRule, TheRaceStartRevealsThePanelsOfThisRace) {
  const RuleCase& c = GetParam();
  mode.Type = c.mode;
  // With the tutorial marked as done, an Arcade race goes straight to its controls; otherwise the
  // NOS button and mission panel would still be held back.
  global.playerData.isArcadeUITutorialCompleted = true;
  // The number of opponents is what counts here, and the new entries stay empty. Among the Arcade
  // rows, 3 and 2 opponents show the position panel and 0 hides it.
  rules->Opponents.resize(static_cast<std::size_t>(c.opponents));
  rules->isReverseTimer = c.reverseTimer;
  rules->isForwardTimer = c.forwardTimer;
  // The clock is switched on for every row, so StuntNoClock, with both timers false, passes only
  // if the race start hides it again.
  ui->TimerPanel->SetActive(true);  // the race rules show the clock when they start
  EXPECT_FALSE(hud.hudCanvas->enabled());
  StartRace(c.mission, 25.0f);
  EXPECT_FALSE(gm->IsGamePlayHalted);
  EXPECT_TRUE(hud.hudCanvas->enabled());
  EXPECT_TRUE(Shown(ui->ActualGamePlayPanel));
  EXPECT_EQ(Shown(ui->ArcadeControlUI), c.arcadeControls);
  EXPECT_EQ(Shown(ui->StuntControlUI), c.stuntControls);
  EXPECT_TRUE(Shown(ui->NosButton));
  EXPECT_EQ(Shown(ui->PositionPanel), c.position);
  EXPECT_EQ(Shown(ui->SecondaryMission_Panel), c.missionPanel);
  EXPECT_EQ(Shown(ui->TimerPanel), c.clock);
  // The title is checked even where the panel is hidden: StuntCountdown expects "RAMP\nJUMP" with
  // no mission panel, and the row without a mission keeps the authored text.
  EXPECT_EQ(ui->SecondaryMission_title->text, c.title);
  // Without a mission there is no target to show. Otherwise the float 25.0f has to appear as a
  // whole number.
  if (c.mission != SecondaryMissionType::None) {
    EXPECT_EQ(ui->SecondaryMission_TargetVal->text, "25");
  }
}

// The mission panel's authored title is "STUNTS\nPERFORMED": a StuntsPerformed race keeps it.
INSTANTIATE_TEST_SUITE_P(
    Rules, HudPerRule,
    ::testing::Values(RuleCase{"ArcadeAgainstOpponents", ModeType::Arcade, 3,
                               SecondaryMissionType::CoinsCollection, false, true, true, false, true, true,
                               true, "COINS\nCOLLECT"},
                      RuleCase{"ArcadeAlone", ModeType::Arcade, 0, SecondaryMissionType::SpeedDemon, true,
                               false, true, false, false, true, true, "SPEED\nDEMON"},
                      RuleCase{"ArcadeNoMission", ModeType::Arcade, 2, SecondaryMissionType::None, true,
                               false, true, false, true, false, true, "STUNTS\nPERFORMED"},
                      RuleCase{"StuntNoClock", ModeType::MegaRamp, 0, SecondaryMissionType::StuntsPerformed,
                               false, false, false, true, false, false, false, "STUNTS\nPERFORMED"},
                      RuleCase{"StuntCountdown", ModeType::Classic, 0, SecondaryMissionType::RampJumps, true,
                               false, false, true, false, false, true, "RAMP\nJUMP"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both rows are Arcade and differ in the mission alone, which decides whether the mission panel
// appears once the tutorial ends.
struct TutorialCase {
  const char* name;
  ModeType mode;
  SecondaryMissionType mission;
};

class ControlsTutorial : public Hud, public ::testing::WithParamInterface<TutorialCase> {};

// The first Arcade race hands the controls to the tutorial; its end brings the Arcade set, the buttons and
// (only with a mission) the mission panel.
TEST_P(ControlsTutorial, ArcadeTutorialFirstThenTheControls) {
  const TutorialCase& c = GetParam();
  mode.Type = c.mode;
  GameObject* tutorial = AddTutorial(ui->ArcadeControl_UI_Tutorial);
  ui->PauseBtn->gameObject()->SetActive(false);  // the tutorial hides what it does not teach
  // isArcadeUITutorialCompleted is left at its starting value, and that is what sends this race to
  // the tutorial instead of the full controls.
  StartRace(c.mission);
  EXPECT_FALSE(gm->IsGamePlayHalted);
  EXPECT_TRUE(Shown(tutorial));
  EXPECT_TRUE(Shown(ui->ArcadeControlUI)) << "the tutorial teaches on the steering and the brake";
  EXPECT_FALSE(Shown(ui->NosButton));
  EXPECT_FALSE(Shown(ui->SecondaryMission_Panel));
  // The banner normally shows from 3 s to 8 s after the start, so 5 s falls well inside the time
  // when it would be visible.
  Frames(250);  // 5 s: no objective banner over the tutorial
  EXPECT_FALSE(Shown(ui->ObjectiveShow));

  // The test makes the call that ends the tutorial. It has to bring back the pause button hidden
  // above, as well as the NOS button and mission panel that the race start held back.
  ui->ShowArcadeUI();
  EXPECT_FALSE(Shown(tutorial));
  EXPECT_TRUE(Shown(ui->ArcadeControlUI));
  EXPECT_TRUE(Shown(ui->NosButton));
  EXPECT_TRUE(Shown(ui->PauseBtn));
  EXPECT_TRUE(Shown(ui->CamBtn));
  EXPECT_TRUE(Shown(ui->TutorialCompletionNotification));
  EXPECT_EQ(Shown(ui->SecondaryMission_Panel), c.mission != SecondaryMissionType::None);
}

INSTANTIATE_TEST_SUITE_P(
    Missions, ControlsTutorial,
    ::testing::Values(TutorialCase{"WithMission", ModeType::Arcade, SecondaryMissionType::CoinsCollection},
                      TutorialCase{"NoMission", ModeType::Arcade, SecondaryMissionType::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hud, StuntTutorialEndBringsTheStuntControls) {
  mode.Type = ModeType::Classic;
  GameObject* tutorial = AddTutorial(ui->StuntControl_UI_Tutorial);
  // AddTutorial leaves the object off, so it is switched on by hand; otherwise the check that
  // ShowStuntUI hides it would pass without any work being done.
  tutorial->SetActive(true);
  StartRace(SecondaryMissionType::None);
  ui->ShowStuntUI();
  EXPECT_FALSE(Shown(tutorial));
  EXPECT_TRUE(Shown(ui->StuntControlUI));
  EXPECT_FALSE(Shown(ui->ArcadeControlUI));
  EXPECT_TRUE(Shown(ui->TutorialCompletionNotification));
}

TEST_F(Hud, ObjectiveBannerThreeSecondsInForFiveSecondsWhileTheSideNoteStays) {
  mode.Type = ModeType::Classic;
  StartRace(SecondaryMissionType::None);
  // The frame counts bracket both edges of the banner by 0.1 s: hidden at 2.9 s, shown at 3.1 s
  // and 7.9 s, hidden at 8.1 s. A delay or duration that moves by more than that fails here.
  Frames(145);  // 2.9 s
  EXPECT_FALSE(Shown(ui->ObjectiveShow));
  Frames(10);
  EXPECT_TRUE(Shown(ui->ObjectiveShow));
  EXPECT_EQ(ui->ObjectText->text, "Finish 1st");
  EXPECT_EQ(ui->SideObectiveText->text, "Finish 1st");
  Frames(240);  // 7.9 s
  EXPECT_TRUE(Shown(ui->ObjectiveShow));
  Frames(10);
  EXPECT_FALSE(Shown(ui->ObjectiveShow));
  EXPECT_TRUE(Shown(ui->SideObectivePanel));
}

TEST_F(Hud, StartsOnceEvenWhenAskedTwice) {
  mode.Type = ModeType::Classic;
  StartRace(SecondaryMissionType::None);
  // Hiding the controls makes a second start visible: if StartGame ran its reveal again, they
  // would come back on.
  ui->StuntControlUI->SetActive(false);  // as a tutorial would
  ui->StartGame();                       // the skip path's second call
  EXPECT_FALSE(Shown(ui->StuntControlUI));
}

TEST_F(Hud, SkipInTheFrameTheSequenceIsMadeStillHandsOverToTheRaceCamera) {
  mode.Type = ModeType::Classic;
  CarCameraScript* rig = GameObject::Create("Rig", &gm->transform())->AddComponent<CarCameraScript>();
  rig->Camk = GameObject::Create("Camera", &rig->transform())->AddComponent<Camera>();
  // The camera starts disabled so that the handover has to enable it. The rig hangs under the
  // inactive race object, so the test reads enabled() rather than whether it is shown.
  rig->Camk->SetEnabled(false);
  gm->_camera_Parent = rig;
  // With this factory set, StartRace builds the sequence and leaves the race halted until the
  // sequence ends or is skipped.
  ui->Start_Cine_Obj = [] { return BuildStartSequence(); };
  StartRace(SecondaryMissionType::None);
  ASSERT_TRUE(ui->CinaObj);
  EXPECT_TRUE(gm->IsGamePlayHalted) << "the countdown holds the race";
  ui->Skip_Start_Cinematics();  // before the sequence has had a frame
  Frames(3);
  EXPECT_FALSE(gm->IsGamePlayHalted);
  EXPECT_FALSE(ui->CinaObj);
  // The static pointer must be cleared along with the sequence, or it would outlast the object and
  // reach into the next race.
  EXPECT_EQ(StartAnim::instacne, nullptr);
  EXPECT_TRUE(rig->Camk->enabled()) << "the race camera is on";
  EXPECT_EQ(GameObject::Find("Cam_Parent"), nullptr) << "no start camera left behind";
}

TEST_F(Hud, QuitConfirmationClosesByItsOutAnimationAndLeavesTheHudUp) {
  mode.Type = ModeType::Classic;
  StartRace(SecondaryMissionType::None);
  ui->Initialize();
  EXPECT_TRUE(hud.quitCanvas->enabled());
  EXPECT_TRUE(ui->animator->IsPlaying(GameplayUI::InAnim));
  Frames(20);
  ui->No_Quit();
  EXPECT_TRUE(hud.quitCanvas->enabled()) << "open until the out-animation ends";
  EXPECT_TRUE(ui->onAnimationComplete.HasHandlers());
  // 20 frames are 0.4 s, enough for the out-animation to end and fire the callback that closes the
  // canvas.
  Frames(20);
  EXPECT_FALSE(hud.quitCanvas->enabled());
  EXPECT_FALSE(ui->onAnimationComplete.HasHandlers()) << "the closing call unregistered itself";
  EXPECT_TRUE(hud.hudCanvas->enabled()) << "the race HUD stays";
  // Opening it again works the same way.
  ui->Initialize();
  EXPECT_TRUE(hud.quitCanvas->enabled());
  // The quit request is static and outlives a test. Clearing it first keeps an old request from
  // passing the check, and clearing it afterwards keeps this one from leaking into other tests.
  Application::ResetQuitForTests();
  ui->Yes_Quit();
  EXPECT_TRUE(Application::QuitRequested());
  Application::ResetQuitForTests();
}

}  // namespace
}  // namespace hl
