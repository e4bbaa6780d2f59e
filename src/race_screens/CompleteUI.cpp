// The race scene's minimal result screens: they record what they were asked to show and, for a win, credit
// the level's rewards. The race-screens work adds the reward table, the double reward, the stars and the
// level skip.
#include "race_screens/CompleteUI.h"

#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"

namespace hl {

GameManager* CompleteUI::Manager() const { return GM ? GM : GameManager::Instance; }

void CompleteUI::ShowCompleteUI(RaceManager_QV* RM) {
  ++completeShown;
  shownFor = RM;
  GameManager* gm = Manager();
  if (!gm) return;
  gm->state = GP_State::Complete;
  if (GlobalManager* global = gm->globalManager) {
    global->AddSilver(gm->ra.SilverReward);
    global->AddGold(gm->ra.GoldReward);
  }
}

void CompleteUI::ShowGameFailUI(RaceManager_QV* RM) {
  ++failShown;
  shownFor = RM;
  if (GameManager* gm = Manager()) gm->state = GP_State::Fail;
}

void CompleteUI::Next_LC() {
  GameManager* gm = Manager();
  if (!gm || !gm->globalManager || !gm->globalManager->CurrentMode) return;
  GlobalManager& global = *gm->globalManager;
  if (global.CurrentLevel < global.CurrentMode->TotalLevels) {
    ++global.CurrentLevel;
    gm->LoadingScene(GameScenes::GamePlay, GP_State::Complete, UserFlow::Next, true);
  } else {
    gm->LoadingScene(GameScenes::MainMenu, GP_State::Complete, UserFlow::Next, false);
  }
}

}  // namespace hl
