// The controls tutorial on a small hand-built race HUD: the hints freeze the race one at a time, a step is
// performed once, the race runs 2.5 s between hints, and the last step completes on the next frame into
// the mode family's controls with the profile flag saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "menu/TutorialScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "race_screens/GameplayUI.h"
#include "services/AnalyicsManager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class TutorialScriptTest : public EngineTest {
 protected:
  testing::TempDataFolder folder;
  GlobalManager global;
  Mode_SO mode;
  GameManager* gm = nullptr;
  GameplayUI* hud = nullptr;
  TutorialScript* tutorial = nullptr;
  std::vector<int> shownCalls;  // how often each step's actionOnDisable ran

  void SetUp() override {
    engine.AddSystem<SdkDispatcher>();
    AnalyticsSdk::Reset();
    AnalyticsSdk::Configure(DataFolder::PathFor("analytics.jsonl"), DependencyStatus::Available, 0.0f);
    AnalyicsManager* analytics = GameObject::Create("Analytics")->AddComponent<AnalyicsManager>();
    // Analytics needs some frames to become ready. The tests count reported events, so set-up
    // stops here if that hasn't happened within 100 frames.
    ASSERT_TRUE(RunUntil([&] { return analytics->tallyInitialized(); }, 100));

    global.Initialize();
    mode.Type = ModeType::Arcade;
    global.CurrentMode = &mode;
    GameObject* hub = GameObject::Create("RaceScene");
    hub->SetActive(false);  // the controller is carried by hand: no race set-up
    gm = hub->AddComponent<GameManager>();
    gm->globalManager = &global;
    GameManager::Instance = gm;

    hud = GameObject::Create("GameplayUI")->AddComponent<GameplayUI>();
    hud->GM = gm;
    gm->Gameplay_obj = hud;
    // The pause and camera buttons start visible, unlike the objects below, so that a test can see
    // the tutorial hide them.
    hud->PauseBtn = GameObject::Create("PauseBtn")->AddComponent<Button>();
    hud->CamBtn = GameObject::Create("CamBtn")->AddComponent<Button>();
    hud->NosButton = Hidden("Nos");
    hud->ArcadeControlUI = Hidden("ArcadeControlUI");
    hud->StuntControlUI = Hidden("StuntControlUI");
    hud->TutorialCompletionNotification = Hidden("Notice");
  }
  void TearDown() override {
    // The static pointer would otherwise outlive the GameManager it points at and reach into the
    // next test.
    GameManager::Instance = nullptr;
    AnalyticsSdk::Reset();
    EngineTest::TearDown();
  }

  static GameObject* Hidden(const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(false);
    return o;
  }
  bool RunUntil(const std::function<bool()>& done, int limit) {
    // The condition is checked before each frame and once more on return, so one that comes true
    // in the very last frame still counts.
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }

  // A tutorial of `steps` steps, built inactive as the HUD keeps it.
  TutorialScript& Build(int steps) {
    // Kept inactive so the steps can be filled in first; the test's own SetActive(true) is what
    // starts the tutorial.
    GameObject* root = Hidden("Tutorial");
    tutorial = root->AddComponent<TutorialScript>();
    shownCalls.assign(static_cast<std::size_t>(steps), 0);
    for (int i = 0; i < steps; ++i) {
      TutorialAction action;
      action.Parent = Hidden("Hint" + std::to_string(i));
      action.Button = Hidden("Marker" + std::to_string(i));
      action.AnalyticEvent = "Step" + std::to_string(i);
      // The step number is captured by value, so each handler counts for its own step and not for
      // the loop's final value.
      action.actionOnDisable.Add(this, std::function<void()>([this, i] { ++shownCalls[i]; }));
      tutorial->tutorialActions.push_back(std::move(action));
    }
    // Both mode families get the same tutorial, so a test can change mode.Type without building
    // another HUD.
    hud->ArcadeControl_UI_Tutorial = tutorial;
    hud->StuntControl_UI_Tutorial = tutorial;
    return *tutorial;
  }
  bool HintShown(int i) const { return tutorial->tutorialActions[i].Parent->activeSelf(); }
  bool MarkerShown(int i) const { return tutorial->tutorialActions[i].Button->activeSelf(); }
  bool PauseShown() const { return hud->PauseBtn->gameObject()->activeSelf(); }
};

TEST_F(TutorialScriptTest, HintsFreezeTheRaceOneAtATimeAndEachStepIsPerformedOnce) {
  TutorialScript& t = Build(3);
  t.gameObject()->SetActive(true);
  EXPECT_FALSE(PauseShown());
  EXPECT_FALSE(hud->CamBtn->gameObject()->activeSelf());
  EXPECT_EQ(t.modeType, ModeType::Arcade);
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_EQ(t.Index, step);
    EXPECT_TRUE(HintShown(step));
    EXPECT_TRUE(MarkerShown(step));
    for (int other = 0; other < 3; ++other) {
      if (other == step) continue;
      EXPECT_FALSE(HintShown(other)) << other;
      EXPECT_FALSE(MarkerShown(other)) << other;
    }
    // A step's action has run once by the time its own hint is up, except for step 0, whose action
    // never runs here: at step 2 the counts are 0, 1, 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shownCalls[i], i <= step && i > 0 ? 1 : 0) << i;
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The hint waits however long the player takes.
    const double before = Time::time();
    // At normal speed this would be 4 s, longer than the gap between hints, yet game time must not
    // move at all.
    Frames(200);
    EXPECT_EQ(Time::time(), before);
    EXPECT_TRUE(t.IsWaiting());

    t.PerfromAction();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(HintShown(step));
    EXPECT_TRUE(MarkerShown(step)) << "the marker stays until the next hint";
    EXPECT_EQ(AnalyticsSdk::ReportedEvents().back(), "Step" + std::to_string(step));
    // The step is already done, so this tap must not report a second event or move the tutorial
    // on: after step 0 there is one event, after step 1 two.
    t.PerfromAction();  // a second tap on the same control
    const std::size_t reported = AnalyticsSdk::ReportedEvents().size();
    EXPECT_EQ(reported, static_cast<std::size_t>(step + 1)) << "the second tap was reported";
    EXPECT_FALSE(PauseShown());
    // No hint follows the last step, so the checks of the gap don't apply to it.
    if (step == 2) break;
    Frames(120);  // 2.4 s of racing
    EXPECT_FALSE(HintShown(step + 1)) << "the next hint came early";
    // Besides going unreported, this tap must not restart the wait: 120 + 6 frames make 2.52 s,
    // just past the 2.5 s, and the hint has to be there.
    t.PerfromAction();  // a tap in the play between two hints
    EXPECT_EQ(AnalyticsSdk::ReportedEvents().size(), reported);
    Frames(6);
    EXPECT_TRUE(HintShown(step + 1)) << "the next hint did not come after 2.5 s";
  }
  EXPECT_FALSE(PauseShown());
  // The pause button is still hidden right after the last action; completion takes this one
  // further frame.
  Frames(1);
  EXPECT_TRUE(global.playerData.isArcadeUITutorialCompleted);
  EXPECT_TRUE(PauseShown());
  // Comparing the whole list proves the order as well as the absence of repeats from the extra
  // taps.
  EXPECT_EQ(AnalyticsSdk::ReportedEvents(), (std::vector<std::string>{"Step0", "Step1", "Step2"}));
}

TEST_F(TutorialScriptTest, ASingleStepCompletesOnTheNextFrameWithoutThePause) {
  TutorialScript& t = Build(1);
  t.gameObject()->SetActive(true);
  EXPECT_TRUE(HintShown(0));
  t.PerfromAction();
  EXPECT_FALSE(global.playerData.isArcadeUITutorialCompleted) << "completed in the same frame";
  const double before = Time::time();
  Frames(1);
  EXPECT_TRUE(global.playerData.isArcadeUITutorialCompleted);
  // One frame is 0.02 s, so the limit of 0.1 s tells completion on the next frame from completion
  // after the 2.5 s gap.
  EXPECT_LT(Time::time() - before, 0.1);
  EXPECT_FALSE(t.gameObject()->activeSelf()) << "the tutorial is hidden";
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // Done: a later press of the taught control leaves the race alone.
  Time::SetTimeScale(0.0f);  // as under the pause screen
  // The finished tutorial must not set the time scale back to 1, which would let the race run
  // behind the pause screen.
  t.PerfromAction();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(AnalyticsSdk::ReportedEvents().size(), 1u);
}

TEST_F(TutorialScriptTest, NothingLetsTheRaceRunUnderAHintAndAnEndedRaceIsNotFrozenAgain) {
  TutorialScript& t = Build(2);
  t.gameObject()->SetActive(true);
  // Other code may set the time scale while a hint is up. The tutorial has to stop the clock again
  // within one frame and still be waiting for its step.
  Time::SetTimeScale(1.0f);  // a pause resumed, an advertisement closed
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(t.IsWaiting());

  t.PerfromAction();
  // Set after the first step is performed, so the wait for hint 1 is already running when the race
  // ends.
  gm->IsGamePlayHalted = true;  // the race ended in the play between two hints
  gm->state = GP_State::Fail;
  // 4 s, well past the moment when the second hint would have frozen the race.
  Frames(200);
  EXPECT_FALSE(HintShown(1));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(global.playerData.isArcadeUITutorialCompleted) << "left for a later race";
}

TEST_F(TutorialScriptTest, CompletionShowsTheControlsOfTheModeFamilyAndSavesItsFlag) {
  struct Case {
    ModeType type;
    bool PlayerData::*flag;
    bool PlayerData::*otherFlag;
    bool arcadeControls;
  };
  // The flags are pointers to members, so one loop body can check the flag that must be set and
  // the one that must not. Classic and ImpossibleTracks share the stunt controls and the stunt
  // flag.
  const Case cases[] = {
      {ModeType::Arcade, &PlayerData::isArcadeUITutorialCompleted, &PlayerData::isStuntUITutorialCompleted,
       true},
      {ModeType::Classic, &PlayerData::isStuntUITutorialCompleted, &PlayerData::isArcadeUITutorialCompleted,
       false},
      {ModeType::ImpossibleTracks, &PlayerData::isStuntUITutorialCompleted,
       &PlayerData::isArcadeUITutorialCompleted, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    global.playerData.isArcadeUITutorialCompleted = false;
    global.playerData.isStuntUITutorialCompleted = false;
    // The cleared flags are written out too, so a flag found set in the file at the end of the
    // round was saved by this round.
    global.SaveIntoJson();
    hud->ArcadeControlUI->SetActive(false);
    hud->StuntControlUI->SetActive(false);
    hud->NosButton->SetActive(false);
    hud->TutorialCompletionNotification->SetActive(false);
    mode.Type = c.type;
    TutorialScript& t = Build(2);
    t.gameObject()->SetActive(true);
    t.PerfromAction();
    // 2.6 s, enough for the second hint to be up; a tap before that would be ignored and the
    // tutorial would not complete.
    Frames(130);
    t.PerfromAction();
    Frames(1);
    EXPECT_TRUE(global.playerData.*c.flag);
    EXPECT_FALSE(global.playerData.*c.otherFlag);
    EXPECT_EQ(hud->ArcadeControlUI->activeSelf(), c.arcadeControls);
    EXPECT_EQ(hud->StuntControlUI->activeSelf(), !c.arcadeControls);
    EXPECT_TRUE(hud->NosButton->activeSelf());
    EXPECT_TRUE(hud->TutorialCompletionNotification->activeSelf());
    EXPECT_TRUE(PauseShown());
    EXPECT_TRUE(hud->CamBtn->gameObject()->activeSelf());
    // A second manager that has only read the file shows that the flag was stored and not merely
    // set in memory.
    GlobalManager reloaded;
    reloaded.GetFromJson();
    EXPECT_TRUE(reloaded.playerData.*c.flag) << "not saved";
    // The finished tutorial is removed before the next round builds its own; the frame lets the
    // destruction take place.
    Destroy(t.gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace hl
