// The race's headers are the meeting point of the race session and the cars, which are written side by side.
// This test compiles every one of them together (so a header that needs something it does not include, or two
// headers that disagree, breaks the build here), pins the stored values of the enumerations, the defaults of
// the plain records, and the signatures through which the race and the cars call each other.
#include <gtest/gtest.h>

#include <type_traits>

#include "cameras/CarCameraScript.h"
#include "cameras/CinameticEvents_SO.h"
#include "race/AnimationStart.h"
#include "race/BreakableBase.h"
#include "race/CheckPoint.h"
#include "race/CheckPoint_QV.h"
#include "race/DynamicBehaviour.h"
#include "race/DynamicsEventGenerator.h"
#include "race/EnvironmentInfo.h"
#include "race/FinishLine.h"
#include "race/GameManager.h"
#include "race/HeliAnimationPlay.h"
#include "race/LapTimeManager.h"
#include "race/MRStuntTriger.h"
#include "race/NitroScript.h"
#include "race/Node.h"
#include "race/ObjectReplacer.h"
#include "race/PathController.h"
#include "race/Paths.h"
#include "race/PhysicalObjectHandler.h"
#include "race/Pickable.h"
#include "race/PickableType.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race/RaceReport.h"
#include "race/RuntimeBatcher.h"
#include "race/ShipUI.h"
#include "race/Sky.h"
#include "race/SpawnerObj.h"
#include "race/StuntTrigger.h"
#include "race/TargetBoardBreakable.h"
#include "race/TimeShowType.h"
#include "race/Timer.h"
#include "race/TrackAnimationController.h"
#include "race/WrongTurnAlert.h"
#include "race_screens/CompleteUI.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/PauseUI.h"
#include "race_screens/Scoreboard_Campaign.h"
#include "race_screens/SpeedMeterSettings.h"
#include "services/AdsManager.h"
#include "services/AudioManager_GP.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/ControllerType.h"
#include "vehicles/EnemyBoost.h"
#include "vehicles/EnemyController.h"
#include "vehicles/EnemyInput.h"
#include "vehicles/EnemyWheellRotator.h"
#include "vehicles/PIDController.h"
#include "vehicles/PathAutopilot.h"
#include "vehicles/PlayerInput.h"
#include "vehicles/RaycastScript.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {
namespace {

// Enumerations are saved and authored as integers: their values may never move.
static_assert(static_cast<int>(PickableType::Coins) == 0 && static_cast<int>(PickableType::NOS) == 1);
// The countdown in RaceWidgetsTest shows 0.9 s as 1 with F0 and as 0.90 with F2, so renumbering
// these would change the decimals of timers already authored.
static_assert(static_cast<int>(TimeShowType::F0) == 0 && static_cast<int>(TimeShowType::F1) == 1 &&
              static_cast<int>(TimeShowType::F2) == 2);
static_assert(static_cast<int>(ControllerType::Manual) == 0 && static_cast<int>(ControllerType::Auto) == 1);
// Unfinished is 0, so a zero-initialised RaceOutcome means a race with no result yet instead of a
// win or a loss.
static_assert(static_cast<int>(RaceOutcome::Unfinished) == 0 && static_cast<int>(RaceOutcome::Won) == 1 &&
              static_cast<int>(RaceOutcome::Lost) == 2);

// Every scene behaviour is a component; the ramp and breakable families keep their bases.
static_assert(std::is_base_of_v<Component, GameManager> && std::is_base_of_v<Component, RaceManager_QV> &&
              std::is_base_of_v<Component, PositionManager> && std::is_base_of_v<Component, PathController> &&
              std::is_base_of_v<Component, CarController_QV> && std::is_base_of_v<Component, PlayerInput> &&
              std::is_base_of_v<Component, EnemyController> && std::is_base_of_v<Component, PathAutopilot>);
static_assert(std::is_base_of_v<StuntTrigger, MRStuntTriger>);
// Abstract means that at least one virtual function is left pure: a BreakableBase cannot be
// created by itself, only as part of a derived class.
static_assert(std::is_base_of_v<BreakableBase, TargetBoardBreakable> && std::is_abstract_v<BreakableBase>);
// Fails as soon as BreakableBase gains a pure virtual function that TargetBoardBreakable does not
// override, before a scene tries to create one.
static_assert(!std::is_abstract_v<TargetBoardBreakable>);
static_assert(std::is_polymorphic_v<StuntTrigger>);

// The calls that cross between the race session and the cars.
template <class F, class G>
constexpr bool Same = std::is_same_v<F, G>;
// These comparisons are exact: return type, parameters, const and noexcept count, but default
// arguments do not, since they are no part of a function's type. Naming a member without a cast
// also needs it to have a single overload; adding a second makes the decltype fail to compile.
static_assert(Same<decltype(&GameManager::GetCarReference), void (GameManager::*)(CarController_QV*)>);
static_assert(Same<decltype(&GameManager::FinishLineReached), void (GameManager::*)()>);
static_assert(Same<decltype(&GameManager::FailGame), void (GameManager::*)()>);
static_assert(Same<decltype(&GameManager::AddSecondaryMissionProgress), void (GameManager::*)(float)>);
static_assert(Same<decltype(&GameManager::AddSingleEliminationTime), void (GameManager::*)(float)>);
static_assert(
    Same<decltype(&GameManager::CoinPickup), void (GameManager::*)(const Vector3&, const Quaternion&)>);
static_assert(
    Same<decltype(&GameManager::LoadingScene), void (GameManager::*)(GameScenes, GP_State, UserFlow, bool)>);
static_assert(Same<decltype(&GameManager::CallRewardScreen), Routine (GameManager::*)()>);
static_assert(Same<decltype(&RaceManager_QV::Initialize), void (RaceManager_QV::*)(CarController_QV*)>);
// The int is a slot in PositionManager::cars, the value a car keeps in IndexInPM. Slots move down
// when a car is removed, so read IndexInPM just before the call.
static_assert(Same<decltype(&PositionManager::DestroyEnemy), void (PositionManager::*)(int)>);
// The trailing const belongs to the type, so the fraction can be asked of a const PathController.
// The arguments are the point, then the start and the end of the segment.
static_assert(Same<decltype(&PathController::GetFractionOfPathCovered),
                   float (PathController::*)(const Vector3&, const Vector3&, const Vector3&) const>);
static_assert(Same<decltype(&PlayerInput::StartBrake), void (PlayerInput::*)(bool)>);
static_assert(Same<decltype(&CarController_QV::Delay_in_Cinematics), Routine (CarController_QV::*)()>);
static_assert(Same<decltype(&EnemyController::DidPauseSounds), void (EnemyController::*)(bool)>);
static_assert(Same<decltype(&WrongTurnAlert::ResapawnCar_Delay), Routine (WrongTurnAlert::*)()>);
static_assert(Same<decltype(&StuntTrigger::OnStuntTrigger), void (StuntTrigger::*)()>);
static_assert(Same<decltype(&GameplayUI::AllAssetsSpawned), void (GameplayUI::*)(const Race&)>);
static_assert(Same<decltype(&CompleteUI::ShowCompleteUI), void (CompleteUI::*)(RaceManager_QV*)>);
static_assert(
    Same<decltype(&CarCameraScript::SetNOSDistance), void (CarCameraScript::*)(float, float, float, float)>);
static_assert(Same<decltype(&Loading::StartLoadingScene), void (Loading::*)(GameScenes, bool, float)>);
// The cast picks the overload by its full signature and does not compile if there is none. That is
// what does the checking; the comparison around it then holds by itself.
static_assert(Same<decltype(static_cast<void (NotificationUI::*)(const std::string&, bool, float)>(
                       &NotificationUI::ShowGenaralNotification)),
                   void (NotificationUI::*)(const std::string&, bool, float)>);

// The shared race state the cars write and the race reads.
static_assert(Same<decltype(GameManager::Timer), float> && Same<decltype(GameManager::Nitrous), float> &&
              Same<decltype(GameManager::TotalStunts), int> &&
              Same<decltype(GameManager::IsGamePlayHalted), bool>);
// decltype names the member without evaluating it, so no GameManager has to exist for these
// checks.
static_assert(Same<decltype(GameManager::onDidPause), Event<bool>>);
static_assert(Same<decltype(GameManager::PlayerCar), Ref<CarController_QV>>);
// A vector of raw pointers deletes nothing when it shrinks, so taking a car out of the standings
// does not by itself destroy the car.
static_assert(Same<decltype(PositionManager::cars), std::vector<PathController*>>);
static_assert(Same<decltype(CarController_QV::hoverPID), PIDController>);

// The tuning is compared with a few units of rounding allowed, the history exactly, since a
// regulator that has not run yet must hold a plain zero.
TEST(RaceHeaders, PidRegulatorStartsWithTheHoverTuningAndNoHistory) {
  PIDController pid;
  EXPECT_FLOAT_EQ(pid.pCoeff, 0.8f);
  EXPECT_FLOAT_EQ(pid.iCoeff, 0.0002f);
  EXPECT_FLOAT_EQ(pid.dCoeff, 0.2f);
  EXPECT_FLOAT_EQ(pid.minimum, -1.0f);
  EXPECT_FLOAT_EQ(pid.maximum, 1.0f);
  EXPECT_EQ(pid.integral, 0.0f);
  EXPECT_EQ(pid.lastProportional, 0.0f);
}

// The records are declared without initialisers, so plain fields such as TimeToAdd have a definite
// value only if their headers give them one. That is what is checked here.
TEST(RaceHeaders, RaceRecordsStartEmpty) {
  Paths path;
  EXPECT_TRUE(path.nodes.empty());

  CheckPoint bonus;
  EXPECT_EQ(bonus.item, nullptr);
  EXPECT_EQ(bonus.TimeToAdd, 0);

  Sky sky;
  EXPECT_EQ(sky._skybox, nullptr);
  EXPECT_EQ(sky._fogColor, Colors::White);
  EXPECT_EQ(sky._DLColor, Colors::White);
}

// place and cars both start at 1, so a report that nobody filled in reads as first of one, not as
// zeroth of zero.
TEST(RaceHeaders, AFreshRaceReportIsAnUnfinishedRaceInFirstPlace) {
  RaceReport report;
  EXPECT_EQ(report.outcome, RaceOutcome::Unfinished);
  EXPECT_EQ(report.level, 0);
  EXPECT_EQ(report.place, 1);
  EXPECT_EQ(report.cars, 1);
  EXPECT_EQ(report.totalStunts, 0);
  EXPECT_FALSE(report.secondaryMissionComplete);
  EXPECT_TRUE(report.mode.empty());
}

// These are statics shared by the whole test process, so earlier tests matter: one that changes
// the stopwatch has to put it back, and one that creates a race scene has to leave Instance null
// again.
TEST(RaceHeaders, SharedStopwatchAndAutopilotSwitchStartCleared) {
  EXPECT_EQ(LapTimeManager::MinuteCount, 0);
  EXPECT_EQ(LapTimeManager::SecondCount, 0);
  EXPECT_EQ(LapTimeManager::MilliCount, 0.0f);
  EXPECT_FALSE(PathAutopilot::Enabled);
  EXPECT_EQ(GameManager::Instance, nullptr);
  EXPECT_EQ(AdsManager::Instance, nullptr);
}

}  // namespace
}  // namespace hl
