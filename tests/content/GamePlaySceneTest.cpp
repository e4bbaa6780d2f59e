// The race scene built headless, the way --race builds it: every scene reference the race controller needs is
// in place before it wakes, the set-up goes through loading to the spawned field, and the HUD's touch
// controls reach the player's car.
#include <gtest/gtest.h>

#include <string>

#include "RaceSceneHarness.h"
#include "cameras/CarCameraScript.h"
#include "content/GamePlayScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "progress/ModeCatalog.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race_screens/GameplayUI.h"
#include "services/Loading.h"
#include "vehicles/CarController_QV.h"

namespace hl {
namespace {

using testing::RaceSceneHarness;

constexpr long long kSetUpFrames = 60 * 30;  // loading and the start sequence take a few seconds at most

// Polled between frames from before the controller exists, so it reads Instance afresh on each
// call and the null checks short-circuit. A car and race rules alone are not enough: the halt flag
// must also have cleared.
bool RaceRunning() {
  GameManager* gm = GameManager::Instance;
  return gm && gm->PlayerCar && gm->MyRace && !gm->IsGamePlayHalted;
}

// Returns void because ASSERT_ macros need it. A failed ASSERT_ leaves only this helper, and the
// calling test carries on with its own checks.
void ExpectSceneReferences(const GameManager& gm) {
  EXPECT_NE(gm.Gameplay_obj, nullptr);
  EXPECT_NE(gm.Complete_obj, nullptr);
  EXPECT_NE(gm.Pause_obj, nullptr);
  EXPECT_NE(gm.Scoreboard_obj, nullptr);
  EXPECT_NE(gm.Notification_obj, nullptr);
  EXPECT_NE(gm.Loading_obj, nullptr);
  EXPECT_NE(gm.skip_obj, nullptr);
  EXPECT_NE(gm.SpeedMeter, nullptr);
  EXPECT_NE(gm._UIcamera, nullptr);
  EXPECT_NE(gm._camera_Parent, nullptr);
  EXPECT_NE(gm.positionmanager, nullptr);
  EXPECT_NE(gm.Audio, nullptr);
  EXPECT_NE(gm.SkidmarksManager, nullptr);
  EXPECT_NE(gm._reflectionProbe, nullptr);
  EXPECT_NE(gm.runtimeBatcher, nullptr);
  EXPECT_NE(gm.Controls, nullptr);
  EXPECT_NE(gm.speedParticles, nullptr);
  EXPECT_NE(gm.RainParticle, nullptr);
  EXPECT_NE(gm.CoinsPickupParticle, nullptr);
  EXPECT_NE(gm.WinParticleCarTop, nullptr);
  EXPECT_NE(gm.DiretionalLight, nullptr);
  EXPECT_NE(gm.inventory, nullptr);
  EXPECT_NE(gm.Skybox_Stunt._skybox, nullptr);
  EXPECT_EQ(gm.EnvironmentReference.key, "environment/Arcade");
  // With an empty list the loop below would pass without checking anything. Each key must match
  // its index, so the first entry is "car/0" and the second "car/1".
  ASSERT_FALSE(gm.Cars.empty());
  for (std::size_t i = 0; i < gm.Cars.size(); ++i) EXPECT_EQ(gm.Cars[i].key, "car/" + std::to_string(i));
  // Stops here on null, because the camera is dereferenced two lines below.
  ASSERT_NE(gm._camera, nullptr);
  EXPECT_EQ(Camera::main(), gm._camera);
  EXPECT_TRUE(gm._camera->transform().IsChildOf(gm._camera_Parent->transform()));
  const GameplayUI& ui = *gm.Gameplay_obj;
  // The HUD must point back at this very controller, not merely at some controller.
  EXPECT_EQ(ui.GM, &gm);
  // The references have different pointer types, and a braced list in a range-for needs a single
  // one, hence the casts to const void*.
  for (const void* p : {static_cast<const void*>(ui.TimerPanel), static_cast<const void*>(ui.Min),
                        static_cast<const void*>(ui.Sec), static_cast<const void*>(ui.PauseBtn),
                        static_cast<const void*>(ui.CamBtn), static_cast<const void*>(ui.wrongWay),
                        static_cast<const void*>(ui.Controls), static_cast<const void*>(ui.CP_Left_Panel),
                        static_cast<const void*>(ui.CP_Left_Value), static_cast<const void*>(ui.ProgressBar),
                        static_cast<const void*>(ui.Nos_Filler), static_cast<const void*>(ui.Nos_Filler2),
                        static_cast<const void*>(ui.SecondaryMission_CurrentVal)})
    EXPECT_NE(p, nullptr);
  EXPECT_NE(gm.positionmanager->PlayerPositiontxt, nullptr);
  EXPECT_NE(gm.positionmanager->TotalCarsText, nullptr);
  EXPECT_NE(gm.positionmanager->LevelProgressTxt, nullptr);
}

// The arcade flag picks which expectations apply: a loaded environment, or no environment and no
// opponents.
struct SetUpCase {
  const char* race;
  bool arcade;
};

class GamePlaySetUp : public ::testing::TestWithParam<SetUpCase> {};

// Runs one race from start to running field, then compares the spawned cars with the race's own
// opponent list.
TEST_P(GamePlaySetUp, GoesThroughLoadingToTheSpawnedField) {
  RaceSceneHarness game;
  // A fresh profile's first arcade race opens with the controls tutorial, which holds the race still;
  // this one looks at the set-up alone.
  game.data->globalManager.playerData.isArcadeUITutorialCompleted = true;
  ASSERT_TRUE(game.Start(GetParam().race, false));
  // The frame limit turns a set-up that hangs into a failure instead of an endless loop. Past this
  // line Instance, PlayerCar and MyRace are known to be non-null, since RaceRunning has just
  // returned true.
  ASSERT_TRUE(game.RunUntil(RaceRunning, kSetUpFrames)) << GetParam().race << ": the race never started";
  GameManager& gm = *GameManager::Instance;
  ExpectSceneReferences(gm);

  const RaceManager_QV& rules = *gm.MyRace;
  // Expected counts come from the layout's own list rather than fixed numbers, so a layout with a
  // different number of opponents still fits the checks below.
  const std::size_t opponents = rules.Opponents.size();
  if (GetParam().arcade) {
    EXPECT_NE(gm.Environment, nullptr) << "the arcade environment was not loaded";
  } else {
    EXPECT_EQ(gm.Environment, nullptr);
    EXPECT_EQ(opponents, 0u) << "stunt layouts race alone";
  }
  EXPECT_EQ(rules.enemyList.size(), opponents);
  // The size check alone would accept an empty reference in the list.
  for (const Ref<GameObject>& enemy : rules.enemyList) EXPECT_TRUE(enemy) << "an opponent went missing";
  // The player is counted along with the opponents: three opponents make four cars, and a race
  // alone makes one.
  ASSERT_EQ(gm.positionmanager->cars.size(), opponents + 1);
  EXPECT_EQ(gm.positionmanager->Names.front(), "You");
  EXPECT_EQ(gm.positionmanager->positions.size(), opponents + 1);
  // The loading screen fades out over the start of the race, then is hidden.
  EXPECT_TRUE(gm.Loading_obj->isClosing()) << "loading never asked to close";
  // Gives the fade time to finish. The canvas is checked only afterwards, because closing has
  // merely begun when the race starts running.
  game.Frames(30);
  EXPECT_FALSE(gm.Loading_obj->gameObject()->GetComponent<Canvas>()->IsVisible()) << "loading still up";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // The car and the HUD must share one nitro gauge image, or the car would fill a gauge other than
  // the one on the HUD.
  EXPECT_EQ(gm.PlayerCar->Nos_Filler, gm.Gameplay_obj->Nos_Filler);
}

INSTANTIATE_TEST_SUITE_P(Levels, GamePlaySetUp,
                         ::testing::Values(SetUpCase{"Arcade:1", true}, SetUpCase{"Arcade:4", true},
                                           SetUpCase{"Classic:1", false}, SetUpCase{"MegaRamp:1", false},
                                           SetUpCase{"ImpossibleTracks:1", false}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "Arcade:1" becomes "Arcade_1". Each race string needs its colon:
                           // without one, find returns npos and replace throws.
                           std::string name = info.param.race;
                           return name.replace(name.find(':'), 1, "_");
                         });

// The set-up test accepts an arcade layout with no opponents, so this one guards against every
// layout ending up empty.
TEST(GamePlayScene, AtLeastOneArcadeLayoutBringsOpponents) {
  ModeCatalog modes;
  ASSERT_TRUE(modes.LoadDefault());
  const Mode_SO* arcade = modes.Find("Arcade");
  ASSERT_NE(arcade, nullptr);
  int withOpponents = 0;
  for (int level = 1; level <= arcade->TotalLevels; ++level) {
    // Built inside the loop, so each level's harness is destroyed before the next level starts.
    RaceSceneHarness run;
    ASSERT_TRUE(run.Start("Arcade:" + std::to_string(level), false));
    ASSERT_TRUE(run.RunUntil(RaceRunning, kSetUpFrames)) << "Arcade:" << level;
    if (!GameManager::Instance->MyRace->enemyList.empty()) ++withOpponents;
  }
  EXPECT_GT(withOpponents, 0);
}

}  // namespace
}  // namespace hl
