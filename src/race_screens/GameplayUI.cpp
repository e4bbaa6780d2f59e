#include "race_screens/GameplayUI.h"

#include <string>

#include "cameras/CarCameraScript.h"
#include "cameras/StartAnim.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race_screens/MissionText.h"
#include "services/AnalyicsManager.h"
#include "services/AudioManager_GP.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {

namespace {

void Show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void Show(Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// The objective banner's stay before it goes; the side note stays for the whole race.
constexpr float kObjectiveSeconds = 5.0f;
// The rain straightens over the first seconds of the race, as if the car cut through it.
constexpr float kRainStraightenSeconds = 2.0f;

}  // namespace

GameManager* GameplayUI::Manager() const { return GM ? GM : GameManager::Instance; }

bool GameplayUI::IsArcade() const {
  const GameManager* gm = Manager();
  const GlobalManager* global = gm ? gm->globalManager : nullptr;
  return global && global->CurrentMode && global->CurrentMode->Type == ModeType::Arcade;
}

bool GameplayUI::HasOpponents() const { return raceManager && !raceManager->Opponents.empty(); }

void GameplayUI::Awake() {
  if (!canvas) canvas = GetComponent<Canvas>();
  if (animator) animator->onClipEnd.Add(this, &GameplayUI::OnClipEnd);
}

void GameplayUI::LateUpdate() {
  const GameManager* gm = Manager();
  if (!ProgressFill || !gm || !gm->positionmanager) return;
  const float fill = Mathf::Clamp01(gm->positionmanager->previousProgress / 100.0f);
  ProgressFill->SetLocalScale({fill, 1.0f, 1.0f});
}

void GameplayUI::OnDestroy() {
  if (animator) animator->onClipEnd.Remove(this, &GameplayUI::OnClipEnd);
  onAnimationComplete.Clear();
}

void GameplayUI::AllAssetsSpawned(const Race& race) {
  ra = race;
  LevelStarted();
  Start_Cinamatics();
}

void GameplayUI::LevelStarted() {
  GameManager* gm = Manager();
  const GlobalManager* global = gm ? gm->globalManager : nullptr;
  if (global && global->CurrentMode && AnalyicsManager::Instance)
    AnalyicsManager::Instance->LogEventNoParam(global->CurrentMode->EventString + "start_" +
                                               std::to_string(global->CurrentLevel));
  if (!HasMission()) {
    Show(SecondaryMission_Panel, false);
    return;
  }
  if (SecondaryMission_title) {
    const char* title = MissionTitle(ra.secondaryMissionType);
    if (title) SecondaryMission_title->text = title;  // StuntsPerformed keeps the authored title
  }
  if (SecondaryMission_TargetVal)
    SecondaryMission_TargetVal->text = GeneralNumber(ra.secondaryMissionTargetValue1);
}

void GameplayUI::Start_Cinamatics() {
  GameObject* sequence = Start_Cine_Obj ? Start_Cine_Obj() : nullptr;
  if (!sequence) {
    // A scene without a start sequence races at once.
    StartGame();
    return;
  }
  sequence->transform().SetPositionAndRotation(Vec3::zero, Quat::identity);
  if (quickStart)
    if (StartAnim* anim = sequence->GetComponent<StartAnim>()) anim->PlayShortCountdown();
  CinaObj = sequence;
}

void GameplayUI::StartGame() {
  if (gameStarted) return;
  gameStarted = true;
  GameManager* gm = Manager();
  if (canvas) canvas->SetEnabled(true);
  if (gm) {
    gm->IsGamePlayHalted = false;
    gm->RaceStarted();
  }
  CarCameraScript* rig = gm ? gm->_camera_Parent : nullptr;
  if (rig) rig->StartGame();
  Show(ActualGamePlayPanel, true);
  Show(Controls, true);
  if (IsArcade()) {
    const GlobalManager* global = gm ? gm->globalManager : nullptr;
    const bool learnt = global && global->playerData.isArcadeUITutorialCompleted;
    if (learnt || !ArcadeControl_UI_Tutorial) {
      // Without a tutorial in the scene the player gets the controls straight away.
      Show(SecondaryMission_Panel, HasMission());
      Show(ArcadeControlUI, true);
      Show(NosButton, true);
      ShowObjective(3.0f);
    } else {
      // Our tutorial teaches on the real controls, so the steering and the brake stay on screen under
      // its hints; the nitro comes up with its own step.
      Show(ArcadeControlUI, true);
      Show(ArcadeControl_UI_Tutorial, true);
    }
    Show(PositionPanel, HasOpponents());
  } else {
    Show(NosButton, true);
    Show(StuntControlUI, true);
    ShowObjective(3.0f);
  }
  // A race whose rules run no clock shows none, rather than a clock stuck at zero.
  if (raceManager && !raceManager->isReverseTimer && !raceManager->isForwardTimer) Show(TimerPanel, false);
  Show(Arrow_UI, true);
  if (rig) rig->SetNOSDistance(5.0f, 0.5f, 2.0f, 1.2f);
  ParticleSystem* rain = gm ? gm->RainParticle : nullptr;
  if (rain && rain->transform().childCount() > 0)
    Tweens::LocalRotate(*rain->transform().GetChild(0), Vec3::zero, kRainStraightenSeconds);
}

void GameplayUI::Skip_Start_Cinematics() {
  ShowObjective(3.0f);
  StartGame();
  // A tap in the very frame the sequence was made reaches it before it has started.
  StartAnim* sequence = StartAnim::instacne;
  if (!sequence && CinaObj) sequence = CinaObj->GetComponent<StartAnim>();
  if (sequence) sequence->EndCinamatics();
  if (GameObject* object = CinaObj.Get()) Destroy(object);
  CinaObj = nullptr;
}

void GameplayUI::EndCinematics() {
  if (raceManager) raceManager->gameObject()->SetActive(false);
}

void GameplayUI::ShowObjective(float timee) {
  // One banner at a time: a second request (the skip path asks as well) starts the wait again.
  StopCoroutine(objectiveRoutine);
  if (!gameObject()->activeInHierarchy()) return;
  objectiveRoutine = StartCoroutine(ObjectiveSequence(timee));
}

Routine GameplayUI::ObjectiveSequence(float timee) {
  co_await Wait(timee);
  if (ObjectText) ObjectText->text = ra.Objective;
  Show(ObjectiveShow, true);
  co_await DisabledObj();
}

Routine GameplayUI::DisabledObj() {
  if (SideObectiveText) SideObectiveText->text = ra.Objective;
  Show(SideObectivePanel, true);
  co_await Wait(kObjectiveSeconds);
  Show(ObjectiveShow, false);
}

void GameplayUI::ShowControlsAfterTutorial(GameObject* tutorial, GameObject* controlSet) {
  Show(PauseBtn, true);
  Show(QuickRestartBtn, true);
  Show(CamBtn, true);
  Show(NosButton, true);
  Show(tutorial, false);
  Show(controlSet, true);
  Show(TutorialCompletionNotification, true);
}

void GameplayUI::ShowArcadeUI() {
  ShowControlsAfterTutorial(ArcadeControl_UI_Tutorial, ArcadeControlUI);
  Show(SecondaryMission_Panel, HasMission());
}

void GameplayUI::ShowStuntUI() { ShowControlsAfterTutorial(StuntControl_UI_Tutorial, StuntControlUI); }

// The engine stays silent during the start sequence on the better quality levels until this first press.
void GameplayUI::StartAccelerating() {
  GameManager* gm = Manager();
  if (!gm) return;
  VehicleAVFX* fx = gm->vfx_obj.Get();
  if (fx && fx->engineAudio) fx->engineAudio->SetMute(false);
  if (fx) fx->EnableStartSmoke();
  if (gm->Audio) gm->Audio->PlayStartSkidSound();
}

}  // namespace hl
