/*
 * Checks the ways a race can end: won, lost, skipped, left through a screen or restarted at once.
 * Each test starts a race on a prepared scene, calls the game manager as the car, the rules or a
 * button would, and runs frames until the delayed screens are due. What follows is read from the
 * mode's progress, the player's money, the screens, the analytics events and the race report. The
 * first ending wins: later finishes or failures in the same race must leave no trace.
 */
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneSystem.h"
#include "support/RaceSceneFixture.h"

namespace hl {
namespace {

using testing::RaceScene;

class RaceEnds : public RaceScene {
 protected:
  // A failed ASSERT in a helper returns from the helper alone, so the calling test goes on after
  // it.
  void Start() {
    Build();
    ASSERT_TRUE(StartRace());
  }
  // Real and scaled seconds alike, in 0.02 s frames.
  void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }
};

TEST_F(RaceEnds, WinningTheNewestLevelAdvancesTheModeAndShowsTheResultOnce) {
  Start();
  // Taken before the finish, while the list still holds the opponents; the handle turns false when
  // its object is destroyed.
  Ref<GameObject> opponent = gm->MyRace->enemyList[0];
  const int silver = global.playerData.TotalSilver;
  gm->FinishLineReached();
  EXPECT_TRUE(gm->IsGamePlayHalted);
  EXPECT_TRUE(gm->do_once);
  // The race is level 2, the newest of two unlocked levels, so the win opens level 3 and raises
  // the completed count from 1 to 2.
  EXPECT_EQ(mode._data.LevelsUnlocked, 3);
  EXPECT_EQ(mode._data.LevelsCompleted, 2);
  EXPECT_FALSE(hud->GetComponent<Canvas>()->enabled());
  Frames(1);
  EXPECT_FALSE(opponent) << "opponents are removed at the finish";

  gm->FinishLineReached();  // the car and the race rules may both report it
  EXPECT_EQ(mode._data.LevelsUnlocked, 3);
  // The statistics come up between 1.6 and 1.8 s after the finish and the result about two seconds
  // later, so the checks sit just before and just after each step.
  Seconds(1.6f);
  EXPECT_FALSE(complete->Complete_Stats_Panel->enabled());
  Seconds(0.2f);
  EXPECT_TRUE(complete->Complete_Stats_Panel->enabled()) << "the arcade shows its statistics first";
  EXPECT_EQ(complete->completeShown, 0);
  Seconds(2.1f);
  EXPECT_EQ(complete->completeShown, 1);
  EXPECT_EQ(complete->Race, gm->MyRace);
  EXPECT_FALSE(complete->Complete_Stats_Panel->enabled());
  EXPECT_EQ(gm->state, GP_State::Complete);
  // Races counts from 0, so the reward for level 2 is in Races[1]. It has been paid once by the
  // time the result shows.
  EXPECT_EQ(global.playerData.TotalSilver, silver + mode.Races[1].SilverReward);
  // Five more seconds leave time for a second result, had the repeated finish started one.
  Seconds(5.0f);
  EXPECT_EQ(complete->completeShown, 1);

  EXPECT_EQ(AnalyticsSdk::ReportedEvents(),
            (std::vector<std::string>{"Arcadestart_2", "Arcadecomplete_2", "StatsPanel_2", "Complete_Screen2",
                                      "ClaimReward_2"}));
  // Two finish calls leave a single report, just as they leave a single completion event in the
  // list above.
  ASSERT_EQ(RaceReportLog::All().size(), 1u);
  const RaceReport& report = RaceReportLog::All()[0];
  EXPECT_EQ(report.outcome, RaceOutcome::Won);
  EXPECT_EQ(report.mode, "Arcade");
  EXPECT_EQ(report.level, 2);
  // The player and the two opponents, although the opponents have been removed by now.
  EXPECT_EQ(report.cars, 3);
}

TEST_F(RaceEnds, TheStandingsStayAsTheyWereAtTheLineOnceTheOpponentsAreGone) {
  Start();
  Frames(2);
  // A copy, taken after two frames so that the cars have measured their progress; the list itself
  // lives on in the manager and could change.
  const std::vector<int> atTheLine = pm->positions;
  gm->FinishLineReached();
  Frames(5);
  EXPECT_EQ(pm->positions, atTheLine);
  EXPECT_EQ(pm->Names, (std::vector<std::string>{"You", "Ava", "Ben"}));
}

TEST_F(RaceEnds, WinningAnOlderLevelUnlocksNothingButStillPays) {
  // Level 2 is already unlocked, so level 1 counts as a replay: it pays its reward but leaves both
  // counts alone.
  global.CurrentLevel = 1;
  Start();
  const int gold = global.playerData.TotalGold;
  gm->FinishLineReached();
  // Four seconds cover the wait before the statistics and the time they stay up, after which the
  // result has been shown.
  Seconds(4.0f);
  EXPECT_EQ(mode._data.LevelsUnlocked, 2);
  EXPECT_EQ(mode._data.LevelsCompleted, 1);
  EXPECT_EQ(complete->completeShown, 1);
  EXPECT_EQ(global.playerData.TotalGold, gold + mode.Races[0].GoldReward);
}

TEST_F(RaceEnds, TheRewardWaitIsRealTimeWhateverTheTimeScale) {
  UseStuntMode();  // no statistics panel in front of the result
  Start();
  gm->FinishLineReached();
  // At this scale 1.8 real seconds are 0.54 scaled ones, so a wait that followed the time scale
  // would still be running when the result is checked.
  Time::SetTimeScale(0.3f);  // a mega-ramp jump still in slow motion
  Seconds(1.8f);
  EXPECT_EQ(complete->completeShown, 1);
}

TEST_F(RaceEnds, LosingShowsTheFailureScreenFourSecondsLaterAndOnlyOnce) {
  Start();
  Rigidbody* body = Car()->GetComponent<Rigidbody>();
  gm->FailGame();
  EXPECT_TRUE(gm->IsGamePlayHalted);
  EXPECT_TRUE(gm->IsGameFailed);
  EXPECT_FALSE(hud->Controls->activeSelf());
  EXPECT_FALSE(hud->PauseBtn->gameObject()->activeSelf());
  EXPECT_FALSE(hud->CamBtn->gameObject()->activeSelf());
  EXPECT_FALSE(hud->TimerPanel->activeSelf());
  EXPECT_EQ(noteText->text, "Level Fail");
  EXPECT_EQ(noteText->color, note->badNewsColor);
  // The raised drag slows the car down while the player waits for the screen; it is frozen as
  // kinematic later, by the time the screen shows.
  EXPECT_FLOAT_EQ(body->drag, 1.0f);
  gm->FailGame();           // a second failure (another elimination) in the same race
  gm->FinishLineReached();  // and the car crossing the line afterwards
  // The failure screen is due after four seconds: 3.9 s is just too early and 4.1 s just late
  // enough.
  Seconds(3.9f);
  EXPECT_EQ(complete->failShown, 0);
  Seconds(0.2f);
  EXPECT_EQ(complete->failShown, 1);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(gm->state, GP_State::Fail);
  Seconds(5.0f);
  EXPECT_EQ(complete->failShown, 1);
  EXPECT_EQ(complete->completeShown, 0);
  EXPECT_EQ(mode._data.LevelsUnlocked, 2) << "a finish after a failure unlocks nothing";
  EXPECT_EQ(AnalyticsSdk::ReportedEvents(), (std::vector<std::string>{"Arcadestart_2", "Arcadefail_2"}));
  // The finish after the failure neither adds a report nor turns this one into a win.
  ASSERT_EQ(RaceReportLog::All().size(), 1u);
  EXPECT_EQ(RaceReportLog::All()[0].outcome, RaceOutcome::Lost);
}

TEST_F(RaceEnds, AFailureAfterTheWinChangesNothing) {
  Start();
  // The mirror of the test before: here the finish comes first, so the failure is ignored and does
  // not even set IsGameFailed.
  gm->FinishLineReached();
  gm->FailGame();
  EXPECT_FALSE(gm->IsGameFailed);
  Seconds(6.0f);
  EXPECT_EQ(complete->failShown, 0);
  EXPECT_EQ(complete->completeShown, 1);
}

TEST_F(RaceEnds, AnEliminationRaceFailsWithItsOwnMessage) {
  // Set before Start, because the rules are adjusted while the layout is being built.
  layoutSetup = [](RaceManager_QV& rules) { rules.isTimeElimination = true; };
  Start();
  gm->FailGame();
  EXPECT_EQ(noteText->text, "Level Fail! You are Eliminated");
}

TEST_F(RaceEnds, LeavingThroughAScreenLoadsTheSceneAfterASecondAndRecordsTheRaceUnfinished) {
  Start();
  SceneManager::Register(1, "MainMenu", [](Scene&) {});
  gm->LoadingScene(GameScenes::MainMenu, GP_State::Pause, UserFlow::HomeBtn, false);
  EXPECT_EQ(global.userFlow, UserFlow::HomeBtn);
  EXPECT_TRUE(loading->canvas->enabled());
  // The report is written as soon as the player leaves, while the race scene is still there, and
  // not when the next scene arrives.
  ASSERT_EQ(RaceReportLog::All().size(), 1u);
  EXPECT_EQ(RaceReportLog::All()[0].outcome, RaceOutcome::Unfinished);
  // The switch waits one second: at 0.9 s the race scene is still active, and by 1.4 s the menu
  // has replaced it.
  Seconds(0.9f);
  EXPECT_EQ(SceneManager::GetActiveScene()->name, engine.ActiveScene()->name);
  const Scene* race = engine.ActiveScene();
  Seconds(0.5f);
  EXPECT_NE(engine.ActiveScene(), race);
  EXPECT_EQ(engine.ActiveScene()->name, "MainMenu");
  // The manager goes with its scene and must not leave a pointer behind for the menu to find.
  EXPECT_EQ(GameManager::Instance, nullptr);
}

TEST_F(RaceEnds, InstantCompleteShowsTheResultWithoutUnlocking) {
  Start();
  // The result shows within this call, with no wait and no statistics, and the newest level stays
  // at 2.
  gm->InstantComplete();
  EXPECT_EQ(complete->completeShown, 1);
  EXPECT_EQ(mode._data.LevelsUnlocked, 2);
}

TEST_F(RaceEnds, SkippingALevelLogsItAndMovesOn) {
  Start();
  SceneManager::Register(2, "GamePlay", [](Scene&) {});
  gm->LevelSkipped();
  // Skipping moves from level 2 to level 3, while both events still carry the number of the level
  // that was left.
  EXPECT_EQ(global.CurrentLevel, 3);
  EXPECT_EQ(global.userFlow, UserFlow::Next);
  EXPECT_EQ(AnalyticsSdk::ReportedEvents(),
            (std::vector<std::string>{"Arcadestart_2", "Arcade2_C", "Next_Race_2"}));
}

TEST_F(RaceEnds, WinParticleRidesOnTheCarAndCoinsSparkleWhereTheyWere) {
  Start();
  GameObject* particle = GameObject::Create("Confetti");
  // Switched off and placed far away, so that each of the three checks below needs the call to
  // have changed something.
  particle->SetActive(false);
  particle->transform().SetPosition({50.0f, 0.0f, 0.0f});
  gm->WinParticleCarTop = particle;
  gm->ParticleOnCarTop();
  EXPECT_EQ(particle->transform().parent(), &CarTransform());
  EXPECT_EQ(particle->transform().localPosition(), Vec3::zero);
  EXPECT_TRUE(particle->activeSelf());

  GameObject* sparkle = GameObject::Create("Sparkle");
  gm->CoinsPickupParticle =
      sparkle->AddComponentWith<ParticleSystem>([](ParticleSystem& p) { p.playOnAwake = false; });
  gm->CoinPickup({1.0f, 2.0f, 3.0f}, Quat::identity);
  EXPECT_EQ(sparkle->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_TRUE(gm->CoinsPickupParticle->isPlaying());
}

}  // namespace
}  // namespace hl

namespace hl {
namespace {

// The quick restart leaves at once: no loading screen, its own event, the race recorded as left.
TEST_F(RaceEnds, AQuickRestartRebuildsTheRaceAtOnceWithItsOwnEvent) {
  Start();
  SceneManager::Register(2, "GamePlay", [](Scene&) {});
  const Scene* race = engine.ActiveScene();
  ASSERT_TRUE(gm->QuickRestart());
  // The first call has already begun to leave, so the second is turned down; a second event or
  // report would show in the lists below.
  EXPECT_FALSE(gm->QuickRestart()) << "a second press while leaving";
  EXPECT_FALSE(loading->canvas->enabled());
  EXPECT_TRUE(global.quickRestart);
  EXPECT_EQ(global.userFlow, UserFlow::restart);
  EXPECT_EQ(AnalyticsSdk::ReportedEvents(), (std::vector<std::string>{"Arcadestart_2", "G_QuickRestart_2"}));
  ASSERT_EQ(RaceReportLog::All().size(), 1u);
  EXPECT_EQ(RaceReportLog::All()[0].outcome, RaceOutcome::Unfinished);
  // One frame is enough here, against the second that leaving through a screen takes.
  Frames(1);
  EXPECT_NE(engine.ActiveScene(), race);
}

// Where the restart key is taken and where not: it would skip the pause screen's own way out, cover an ad,
// lose the reward being paid, or double a scene load already under way.
struct RestartCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture anything and have to work
  // through the manager or static calls.
  void (*before)(GameManager&);
  bool allowed;
};
const RestartCase kRestartCases[] = {
    {"racing", [](GameManager&) {}, true},
    {"paused", [](GameManager& g) { g.state = GP_State::Pause; }, false},
    {"under an ad", [](GameManager&) { Time::SetTimeScale(0.0f); }, false},
    {"between the finish and its screen", [](GameManager& g) { g.FinishLineReached(); }, false},
    {"between a failure and its screen", [](GameManager& g) { g.FailGame(); }, false},
    {"on the result screen",
     [](GameManager& g) {
       // Setting the state by hand skips the wait for the result screen. The same finish without
       // it is refused further up, so it is the state that makes the restart possible.
       g.FinishLineReached();
       g.state = GP_State::Complete;
     },
     true},
    {"on the failure screen",
     [](GameManager& g) {
       // As with the result screen, the failure alone blocks the restart and the state of the
       // shown screen allows it again.
       g.FailGame();
       g.state = GP_State::Fail;
     },
     true},
    {"leaving through a screen",
     [](GameManager& g) {
       // The requested state is Gameplay, so the refusal comes from the load under way and not
       // from a paused state.
       g.LoadingScene(GameScenes::MainMenu, GP_State::Gameplay, UserFlow::HomeBtn, false);
     },
     false},
};

class QuickRestartWhen : public RaceEnds, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(QuickRestartWhen, IsTakenOnlyWhereTheRaceCanBeLeftThatWay) {
  Start();
  GetParam().before(*gm);
  EXPECT_EQ(gm->CanQuickRestart(), GetParam().allowed) << GetParam().what;
  // The case under an ad stops time, and the scale is static, so it is put back before the next
  // test runs.
  Time::SetTimeScale(1.0f);
}
// No name function is given, so the cases are numbered; the text in `what` tells them apart when
// one fails.
INSTANTIATE_TEST_SUITE_P(RaceEnds, QuickRestartWhen, ::testing::ValuesIn(kRestartCases));

}  // namespace
}  // namespace hl
