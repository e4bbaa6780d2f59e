/*
 * Runs the steps as a loop between a frozen and a running race. OnEnable rewinds to step 0 and
 * ShowAction freezes time; PerfromAction releases it and starts NextStep, which advances Index
 * and, after a spell of play, shows the next hint or finishes. Index and OnceActionPerfromed
 * together hold the state: the flag is true from the press until the next hint, and IsWaiting
 * reads both.
 */
#include "menu/TutorialScript.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "race_screens/GameplayUI.h"
#include "services/AnalyicsManager.h"

namespace hl {

namespace {
void Hide(Button* button) {
  if (button) button->gameObject()->SetActive(false);
}
}  // namespace

void TutorialScript::SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

void TutorialScript::OnEnable() {
  GameManager* gm = GameManager::Instance;
  Controller = gm ? gm->PlayerCar.Get() : nullptr;
  if (gm && gm->Gameplay_obj) {
    Hide(gm->Gameplay_obj->PauseBtn);
    Hide(gm->Gameplay_obj->QuickRestartBtn);
    Hide(gm->Gameplay_obj->CamBtn);
  }
  Index = 0;
  const Mode_SO* mode = gm && gm->globalManager ? gm->globalManager->CurrentMode : nullptr;
  // Set before the empty-steps exit below, since TutorialCompleted picks the arcade or stunt
  // branch by it; no known mode counts as arcade.
  modeType = mode ? mode->Type : ModeType::Arcade;
  if (tutorialActions.empty()) {
    Debug::LogWarning("TutorialScript '", gameObject()->name, "': no steps; the tutorial completes at once");
    TutorialCompleted();
    return;
  }
  ShowAction(0);
}

void TutorialScript::ShowAction(int index) {
  if (index < 0 || index >= static_cast<int>(tutorialActions.size())) {
    Debug::LogError("TutorialScript: step ", index, " does not exist (", tutorialActions.size(), " steps)");
    return;
  }
  OnceActionPerfromed = false;
  TutorialAction& step = tutorialActions[static_cast<std::size_t>(index)];
  SetActive(step.Button, true);
  SetActive(step.Parent, true);
  // The previous marker goes away here and not at the press, so it stays up while the race runs
  // between two hints.
  if (index > 0) {
    step.actionOnDisable.Invoke();
    SetActive(tutorialActions[static_cast<std::size_t>(index - 1)].Button, false);
  }
  Time::SetTimeScale(0.0f);
}

void TutorialScript::PerfromAction() {
  // A second press during the play interval would start another NextStep and skip a step.
  if (OnceActionPerfromed || !isActiveAndEnabled()) return;
  if (Index < 0 || Index >= static_cast<int>(tutorialActions.size())) return;
  OnceActionPerfromed = true;
  // Time must run again before NextStep waits, because that wait counts scaled seconds and would
  // not end at scale 0.
  Time::SetTimeScale(1.0f);
  const TutorialAction& step = tutorialActions[static_cast<std::size_t>(Index)];
  SetActive(step.Parent, false);
  if (AnalyicsManager::Instance && !step.AnalyticEvent.empty())
    AnalyicsManager::Instance->LogEventNoParam(step.AnalyticEvent);
  StartCoroutine(NextStep());
}

Routine TutorialScript::NextStep() {
  ++Index;
  // With three steps, performing the one at Index 2 makes it 3, which ends the tutorial without
  // the play interval.
  if (Index >= static_cast<int>(tutorialActions.size())) {
    co_await NextFrame();
    TutorialCompleted();
    co_return;
  }
  co_await Wait(kPlayBetweenSteps);
  // A race that ended in the meantime is not frozen again under its result screens; the tutorial stays
  // to be done in a later race.
  if (RaceIsOver()) co_return;
  ShowAction(Index);
}

bool TutorialScript::RaceIsOver() {
  const GameManager* gm = GameManager::Instance;
  return gm && (gm->IsGamePlayHalted || gm->state == GP_State::Complete || gm->state == GP_State::Fail);
}

// Whatever lifts the freeze while a hint waits (a resumed pause, a closed advertisement) does not let the
// race run under the hint.
void TutorialScript::Update() {
  if (IsWaiting() && Time::timeScale() != 0.0f) Time::SetTimeScale(0.0f);
}

void TutorialScript::TutorialCompleted() {
  GameManager* gm = GameManager::Instance;
  GlobalManager* global = gm ? gm->globalManager : nullptr;
  GameplayUI* hud = gm ? gm->Gameplay_obj : nullptr;
  if (modeType == ModeType::Arcade) {
    if (global) global->MarkTutorialComplete_ArcadeUI();
    if (hud) hud->ShowArcadeUI();
  } else {
    if (global) global->MarkTutorialComplete_StuntUI();
    if (hud) hud->ShowStuntUI();
  }
}

bool TutorialScript::IsWaiting() const {
  if (!isActiveAndEnabled() || OnceActionPerfromed) return false;
  if (Index < 0 || Index >= static_cast<int>(tutorialActions.size())) return false;
  const GameObject* hint = tutorialActions[static_cast<std::size_t>(Index)].Parent;
  // A step with no hint object still counts as waiting; a hint hidden along with a parent does
  // not, and Update then leaves the time scale alone.
  return !hint || hint->activeInHierarchy();
}

}  // namespace hl
