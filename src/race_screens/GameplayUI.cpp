// The race scene's minimal HUD controller: it logs the level start and starts the race at once. The
// race-screens work adds the start sequence, the mission panel and the tutorials in front of StartGame.
#include "race_screens/GameplayUI.h"

#include <string>

#include "menu/TutorialScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "services/AnalyicsManager.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {

GameManager* GameplayUI::Manager() const { return GM ? GM : GameManager::Instance; }

void GameplayUI::AllAssetsSpawned(const Race& race) {
  ra = race;
  GameManager* gm = Manager();
  const GlobalManager* global = gm ? gm->globalManager : nullptr;
  if (global && global->CurrentMode && AnalyicsManager::Instance)
    AnalyicsManager::Instance->LogEventNoParam(global->CurrentMode->EventString + "start_" +
                                               std::to_string(global->CurrentLevel));
  StartGame();
}

namespace {
void Show(GameObject* object, bool value = true) {
  if (object) object->SetActive(value);
}
void Show(Component* component, bool value = true) {
  if (component) component->gameObject()->SetActive(value);
}
}  // namespace

void GameplayUI::StartGame() {
  GameManager* gm = Manager();
  if (gm) gm->IsGamePlayHalted = false;
  if (Controls) Controls->SetActive(true);
  const GlobalManager* global = gm ? gm->globalManager : nullptr;
  const bool arcade = global && global->CurrentMode && global->CurrentMode->Type == ModeType::Arcade;
  if (!arcade) {
    Show(NosButton);
    Show(StuntControlUI);
    return;
  }
  if (global->playerData.isArcadeUITutorialCompleted || !ArcadeControl_UI_Tutorial) {
    Show(ArcadeControlUI);
    Show(NosButton);
  } else {
    Show(ArcadeControl_UI_Tutorial);
  }
}

void GameplayUI::ShowArcadeUI() {
  Show(PauseBtn);
  Show(CamBtn);
  Show(NosButton);
  Show(ArcadeControl_UI_Tutorial, false);
  Show(ArcadeControlUI);
  Show(TutorialCompletionNotification);
}

void GameplayUI::ShowStuntUI() {
  Show(PauseBtn);
  Show(CamBtn);
  Show(NosButton);
  Show(StuntControl_UI_Tutorial, false);
  Show(StuntControlUI);
  Show(TutorialCompletionNotification);
}

void GameplayUI::Skip_Start_Cinematics() { StartGame(); }

// The engine stays silent during the start sequence on the better quality levels until this first press.
void GameplayUI::StartAccelerating() {
  GameManager* gm = Manager();
  if (gm && gm->vfx_obj && gm->vfx_obj->engineAudio) gm->vfx_obj->engineAudio->SetMute(false);
}

}  // namespace hl
