/*
 * Checks how a race is set up and what the running race then counts. Build creates the scene and
 * normally starts the game manager, which loads its parts over several frames; StartRace runs on
 * until the race is under way. Tests set the mode, quality, layout rules or faults before Build,
 * because the set-up reads them as it goes. The `built` list records the order in which the parts
 * were created, which tells how far a set-up came before it ended. Later tests call the manager's
 * check-point, mission, rain and button methods directly.
 */
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/scenes/SceneLoadOperation.h"
#include "support/RaceSceneFixture.h"

namespace hl {
namespace {

using testing::RaceScene;

TEST_F(RaceScene, SetUpLoadsEnvironmentLayoutCarAndOpponentsInOrderThenStartsTheRace) {
  Build();
  EXPECT_TRUE(gm->IsGamePlayHalted);
  EXPECT_EQ(GameManager::Instance, gm);
  EXPECT_TRUE(loading->canvas->enabled()) << "the loading screen covers the set-up";
  EXPECT_EQ(global.activeScene, GameScenes::GamePlay);
  EXPECT_TRUE(global.playerData.isTutorialCompleted);
  ASSERT_TRUE(StartRace());
  // The order matters: the layout comes after the environment has been batched, then the car, then
  // the opponents one by one.
  EXPECT_EQ(built, (std::vector<std::string>{"environment", "layout after batching", "car", "opponent",
                                             "opponent"}));
  EXPECT_FALSE(loading->canvas->enabled());
  EXPECT_EQ(rig->car, &CarTransform()) << "the camera rig follows the player's car";
  EXPECT_EQ(gm->MyRace, hud->raceManager);
  // The count covers the car itself; the customization steps of a car with a customizer would
  // raise it further.
  EXPECT_EQ(gm->carLoadingOperationCount, 1) << "a car built without customizer races as built";
  EXPECT_EQ(speedometer->Car, Car());
  EXPECT_EQ(speedometer->GearNumber, 1);
  EXPECT_TRUE(speedometer->gameObject()->activeSelf());
  EXPECT_TRUE(gm->Input) << "the car registered itself when it was switched on";

  // Standings: the player first as "You", then the opponents in spawn order with their slots.
  ASSERT_EQ(pm->cars.size(), 3u);
  EXPECT_EQ(pm->cars[0], Car()->GetComponent<PathController>());
  EXPECT_EQ(pm->Names, (std::vector<std::string>{"You", "Ava", "Ben"}));
  Frames(2);  // every car has measured its progress: the player starts ahead of the grid behind it
  EXPECT_EQ(pm->positions, (std::vector<int>{1, 2, 3}));
  // An opponent's slot matches its place in pm->cars, where the player holds slot 0.
  EXPECT_EQ(pm->cars[1]->IndexInPM, 1);
  EXPECT_EQ(pm->cars[2]->IndexInPM, 2);
  EXPECT_EQ(gm->MyRace->enemyList.size(), 2u);
  EXPECT_EQ(pm->Nodes.size(), static_cast<std::size_t>(nodeCount));
  EXPECT_EQ(pm->cars[2]->CurrentNode, pm->Nodes[0]);
  for (Transform* node : pm->Nodes) EXPECT_TRUE(node->gameObject()->activeSelf());
  EXPECT_EQ(gm->Environment->nodes[3]->index, 3);
  // Height is left out of the comparison, so only the position on the ground has to match, to
  // within 0.05.
  const Vector3 offset = CarTransform().position() - gm->MyRace->SpawnPoints[0]->position();
  EXPECT_LT(glm::length(Vector3(offset.x, 0.0f, offset.z)), 0.05f) << "the car starts on its spawn point";
  EXPECT_FALSE(hud->TimerPanel->activeSelf()) << "this race runs no clock, and the HUD shows none";
  EXPECT_TRUE(hud->ProgressBar->activeSelf());
  EXPECT_TRUE(pm->showProgress);

  // Medium quality: far clip 700 and the engine silent until the first accelerator press.
  EXPECT_FLOAT_EQ(camera->farClipPlane, 700.0f);
  EXPECT_TRUE(gm->vfx_obj->engineAudio->mute());
  EXPECT_EQ(AnalyticsSdk::ReportedEvents(), (std::vector<std::string>{"Arcadestart_2"}));
}

TEST_F(RaceScene, LowQualityKeepsTheEngineAudibleAndDrawsLess) {
  // Set before Build, since the quality is applied during the set-up. Low gives a far clip of 600
  // in place of the 700 checked for medium.
  global.Quality = QualitySetting::Low;
  Build();
  ASSERT_TRUE(StartRace());
  EXPECT_FLOAT_EQ(camera->farClipPlane, 600.0f);
  EXPECT_FALSE(gm->vfx_obj->engineAudio->mute());
}

TEST_F(RaceScene, StuntModesLoadNoEnvironmentAndPutUpTheirSky) {
  UseStuntMode();
  GameObject* sun = GameObject::Create("Sun");
  // Built without starting, so that the light and the sky are in place when the manager is
  // switched on.
  Build(false);
  gm->DiretionalLight = sun->AddComponent<Light>();
  gm->Skybox_Stunt._skybox = std::make_shared<Material>();
  gm->Skybox_Stunt._DLColor = Colors::Red;
  gm->gameObject()->SetActive(true);
  ASSERT_TRUE(StartRace());
  // Neither an environment nor an opponent is loaded, so the list goes from the layout straight to
  // the car.
  EXPECT_EQ(built, (std::vector<std::string>{"layout", "car"}));
  EXPECT_EQ(RenderSettings::skybox, gm->Skybox_Stunt._skybox);
  EXPECT_EQ(gm->DiretionalLight->color, Colors::Red);
  // With no environment to supply the nodes, the standings use those of the race's own first path.
  EXPECT_EQ(pm->Nodes, gm->MyRace->RacePaths[0].nodes);
  EXPECT_EQ(pm->TotalCarsText, nullptr);
  EXPECT_EQ(pm->cars.size(), 1u) << "a race without opponents goes straight to the start";
  // The render settings are static and would carry this sky into later tests.
  RenderSettings::Reset();
}

TEST_F(RaceScene, WithoutAMissionNothingIsCountedOrShown) {
  Build();
  Frames(3);
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 0.0f);
  // The empty text tells a race without a mission from one whose mission stands at zero, which
  // shows "0".
  EXPECT_EQ(hud->SecondaryMission_CurrentVal->text, "");
}

TEST_F(RaceScene, AMissionStartsAtZeroAndTheHudShowsIt) {
  // The scene races level 2, which is Races[1]; an entry for another level would have no effect
  // here.
  mode.Races[1].secondaryMissionType = SecondaryMissionType::CoinsCollection;
  mode.Races[1].secondaryMissionTargetValue1 = 5.0f;
  mode.Races[1].secondaryMissionTargetValue2 = 7.0f;
  Build();
  Frames(3);
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 0.0f);
  EXPECT_FLOAT_EQ(gm->SecondaryMissionTarget, 5.0f);
  EXPECT_FLOAT_EQ(gm->SecondaryMissionTarget2, 7.0f);
  EXPECT_EQ(hud->SecondaryMission_CurrentVal->text, "0");
}

// Every step of the set-up that cannot go on ends it the same way: one report naming the reason, the
// player told over the loading screen, and the way back to the menu once the message has shown.
enum class Broken { StuntOpponents, CheckPoints, Layout, Environment, Car, SelectedCar, Level };

// One way for the set-up to fail. `reason` is a part of the reported text, and `built` lists the
// parts that were finished before the failure, so it also fixes the point at which each fault is
// noticed.
struct SetUpFailure {
  const char* name;
  Broken broken;
  const char* reason;
  std::vector<std::string> built;
};

class RaceSceneSetUpFailure : public RaceScene, public ::testing::WithParamInterface<SetUpFailure> {
 protected:
  // Has to run before Build, because each fault lies in something that the set-up reads or loads.
  void Arrange(Broken broken) {
    switch (broken) {
      case Broken::StuntOpponents:
        UseStuntMode();
        // A stunt layout may not list opponents, so a single name is enough to end the set-up once
        // the layout is there.
        opponentNames = {"Ava"};
        break;
      case Broken::CheckPoints:
        checkPointTriggers = 3;
        layoutSetup = [](RaceManager_QV& rules) {
          rules.isCheckPoints = true;
          // Two bonuses for three triggers: the third would have nothing to pay, and the set-up
          // refuses such a layout before it loads the car.
          rules.CheckPoints = {{nullptr, 5}, {nullptr, 5}};
        };
        break;
      case Broken::Layout:
        Assets::FailNext("layout");
        break;
      case Broken::Environment:
        Assets::FailNext("env");
        break;
      case Broken::Car:
        Assets::FailNext("car");
        break;
      case Broken::SelectedCar:
        // The scene offers one car, so the valid selection is 0, and the fault shows when the
        // car's turn comes, after the layout.
        global.playerData.SelectedCar = 4;
        break;
      case Broken::Level:
        // Found after the environment has loaded but before any layout, since the layout belongs
        // to the race of that level.
        global.CurrentLevel = 9;
        break;
    }
  }
};

TEST_P(RaceSceneSetUpFailure, IsReportedOnceAndGoesBackToTheMenu) {
  const SetUpFailure& c = GetParam();
  Arrange(c.broken);
  Build();
  // Emptied after Build, so the count below covers the frames in which the set-up runs into its
  // fault.
  Debug::ClearDiagnostics();
  Frames(5);
  EXPECT_EQ(built, c.built);
  ASSERT_EQ(RaceReportLog::SetUpFailures().size(), 1u);
  EXPECT_NE(RaceReportLog::SetUpFailures()[0].find(c.reason), std::string::npos)
      << RaceReportLog::SetUpFailures()[0];
  int reported = 0;
  // The comparison adds 1 for each line that contains the reason, so a second report of the same
  // fault would be noticed.
  for (const std::string& line : Debug::Diagnostics()) reported += line.find(c.reason) != std::string::npos;
  EXPECT_EQ(reported, 1) << "reported once";
  EXPECT_TRUE(RaceReportLog::All().empty()) << "a race that never ran has no result";
  EXPECT_TRUE(gm->IsGamePlayHalted);
  EXPECT_TRUE(loading->canvas->enabled()) << "the loading screen stays up";
  EXPECT_EQ(noteText->text, GameManager::kSetUpFailedText);
  EXPECT_EQ(global.userFlow, UserFlow::HomeBtn);
  EXPECT_EQ(loading->sceneLoad(), nullptr) << "the message shows before the menu loads";
  // Counts 60 frames for each second the message stays, plus five to spare. At 0.02 s a frame that
  // is longer than the message needs.
  Frames(static_cast<long long>(GameManager::kSetUpFailedSeconds * 60) + 5);
  ASSERT_NE(loading->sceneLoad(), nullptr);
  EXPECT_EQ(loading->sceneLoad()->sceneBuildIndex(), static_cast<int>(GameScenes::MainMenu));
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, RaceSceneSetUpFailure,
    ::testing::Values(
        SetUpFailure{"StuntLayoutWithOpponents",
                     Broken::StuntOpponents,
                     "race layout 'layout' lists 1 opponents",
                     {"layout"}},
        SetUpFailure{"MoreCheckPointTriggersThanBonuses",
                     Broken::CheckPoints,
                     "has 3 check-point triggers but only 2 CheckPoints entries",
                     {"environment", "layout after batching"}},
        SetUpFailure{
            "LayoutFailsToLoad", Broken::Layout, "race layout 'layout' did not load", {"environment"}},
        SetUpFailure{
            "EnvironmentFailsToLoad", Broken::Environment, "the arcade environment 'env' did not load", {}},
        SetUpFailure{"CarFailsToLoad",
                     Broken::Car,
                     "the player's car did not load",
                     {"environment", "layout after batching"}},
        SetUpFailure{"SelectedCarOutsideTheList",
                     Broken::SelectedCar,
                     "PlayerData.SelectedCar 4 is not one of the 1 cars",
                     {"environment", "layout after batching"}},
        SetUpFailure{"NoRaceForTheLevel", Broken::Level, "no race for level 9", {"environment"}}),
    [](const ::testing::TestParamInfo<SetUpFailure>& info) { return std::string(info.param.name); });

TEST_F(RaceScene, CheckPointsPayTheirBonusesInListOrder) {
  layoutSetup = [](RaceManager_QV& rules) {
    rules.isCheckPoints = true;
    rules.isReverseTimer = true;
    rules.TimeRequired = 30;
    // The bonuses differ, so that paying them out of order would show in the running sums.
    rules.CheckPoints = {{nullptr, 5}, {nullptr, 7}, {nullptr, 9}};
  };
  Build();
  ASSERT_TRUE(StartRace());
  EXPECT_TRUE(hud->CP_Left_Panel->activeSelf());
  EXPECT_EQ(hud->CP_Left_Value->text, "3");
  // Whichever trigger the car hits, it takes the next bonus of the list.
  const float before = gm->Timer;
  // The sums add up from the start: 5, then 5 + 7 = 12, then 12 + 9 = 21, while the number of
  // check points left falls from 2 to 0.
  const std::vector<std::pair<float, std::string>> expected{{5.0f, "2"}, {12.0f, "1"}, {21.0f, "0"}};
  for (const auto& [added, left] : expected) {
    gm->CheckPointReached();
    EXPECT_FLOAT_EQ(gm->Timer, before + added);
    EXPECT_EQ(hud->CP_Left_Value->text, left);
  }
  // The bonuses raise the required time as well: 30 + 21 = 51.
  EXPECT_EQ(gm->MyRace->TimeRequired, 51);
  EXPECT_EQ(gm->CheckPointsAchieved, 3);
  gm->CheckPointReached();  // one trigger too many: reported, nothing added
  EXPECT_FLOAT_EQ(gm->Timer, before + 21.0f);
  EXPECT_TRUE(LogMentions("check point 4 reached"));
}

TEST_F(RaceScene, TheMissionCountsUpToItsTargetAndTheSpeedReadingTakesOver) {
  mode.Races[1].secondaryMissionType = SecondaryMissionType::CoinsCollection;
  mode.Races[1].secondaryMissionTargetValue1 = 3.0f;
  Build();
  Frames(3);
  // Five steps of 1 against a target of 3: progress stops at the target and does not run past it.
  for (int i = 0; i < 5; ++i) gm->AddSecondaryMissionProgress(1.0f);
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 3.0f);
  EXPECT_EQ(hud->SecondaryMission_CurrentVal->text, "3");
  gm->SecondaryMissionCurrent = 1.0f;
  gm->AddSecondaryMissionProgress(1.5f);
  // A fraction is shown with its decimal, while the whole value above reads "3" and not "3.0".
  EXPECT_EQ(hud->SecondaryMission_CurrentVal->text, "2.5");
  gm->MinusSecondaryMissionProgress(0.5f);
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 2.0f);
  gm->SecondaryMissionCurrent = 0.0f;
  // Taking 1 from 0 leaves 0, so progress cannot go below zero.
  gm->MinusSecondaryMissionProgress(1.0f);
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 0.0f);
  // Update: the value before the update decides completion.
  gm->UpdateSecondaryMissionProgress(2.6f);
  // Unlike the adding method, the update shows a rounded value: 2.6 reads "3" although the mission
  // is not complete.
  EXPECT_EQ(hud->SecondaryMission_CurrentVal->text, "3");
  EXPECT_FALSE(gm->isSecondaryMissionComplete);
  // The value held before this call was 2.6, still under the target of 3, so passing it with 3.2
  // does not complete the mission yet.
  gm->UpdateSecondaryMissionProgress(3.2f);
  EXPECT_FALSE(gm->isSecondaryMissionComplete);
  // Now the earlier value is 3.2, which reaches the target, so this call completes the mission and
  // stores 4. The 9 that follows is ignored because the mission is done.
  gm->UpdateSecondaryMissionProgress(4.0f);
  EXPECT_TRUE(gm->isSecondaryMissionComplete);
  gm->UpdateSecondaryMissionProgress(9.0f);
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 4.0f);
}

TEST_F(RaceScene, RainTogglesOnEachPassOnlyWhereTheSceneHasRain) {
  Build();
  GameObject* rain = GameObject::Create("Rain");
  gm->RainParticle = rain->AddComponent<ParticleSystem>();
  // Starts switched off, so that the first accepted pass has something to switch on.
  rain->SetActive(false);
  // RainIncluded is still false here, so the pass is ignored even though a particle system is set.
  gm->RainTriggered();
  EXPECT_FALSE(gm->RainEnabled);
  gm->RainIncluded = true;
  gm->RainTriggered();
  EXPECT_TRUE(gm->RainEnabled);
  EXPECT_TRUE(rain->activeSelf());
  gm->RainTriggered();
  EXPECT_FALSE(gm->RainEnabled);
  EXPECT_FALSE(rain->activeSelf());
}

TEST_F(RaceScene, HudButtonsReachThePlayersControls) {
  Build();
  ASSERT_TRUE(StartRace());
  // Opposite buttons are held together on purpose: each has its own flag, and none of them clears
  // another.
  gm->ToggleLeft(true);
  gm->ToggleRight(true);
  gm->StartAccelearation(true);
  gm->StartBrake(true);
  EXPECT_TRUE(gm->Input->Left);
  EXPECT_TRUE(gm->Input->Right);
  EXPECT_TRUE(gm->Input->Up);
  EXPECT_TRUE(gm->Input->Down);
  // Sending false is the release of the button and must reach the same flag as the press.
  gm->ToggleLeft(false);
  EXPECT_FALSE(gm->Input->Left);
}

}  // namespace
}  // namespace hl
