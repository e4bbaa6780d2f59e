/*
 * Runs the pause as a small state machine on two flags, paused and leaving, with the held-off time
 * scale kept in resumeScale. PauseGame and a loss of focus both end in Freeze, and ResumeGame
 * undoes it, normally as the callback of No_Quit's closing transition. While paused is set,
 * HoldFrozen runs twice a frame and takes back any time scale set by others. MainMenu and Restart
 * set leaving, which shuts out the other entry points until the scene changes or
 * StayAfterFailedLoad clears it. The settings switches write to the running race and to the
 * profile together.
 */
#include "race_screens/PauseUI.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "progress/GlobalManager.h"
#include "progress/QualityChoice.h"
#include "race/BestRun.h"
#include "race/GameManager.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/KeepClear.h"
#include "race_screens/ScreenAds.h"
#include "services/AdsManager.h"
#include "services/AnalyicsManager.h"
#include "services/AudioManager_GP.h"
#include "vehicles/PlayerInput.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {

namespace {
constexpr int kVideoNetworkFirst = 1;  // the pause's interstitial asks the video network first

void SetInteractable(Button* button, bool value) {
  if (button) button->SetInteractable(value);
}
}  // namespace

const int PauseUI::InAnim = AnimationHash(PauseUI::kInClip);
const int PauseUI::OutAnim = AnimationHash(PauseUI::kOutClip);

GameManager* PauseUI::Manager() const { return GM ? GM : GameManager::Instance; }
ScreenAds& PauseUI::ads() const { return Ads ? *Ads : ScreenAds::Facade(); }

std::string PauseUI::LevelText() const {
  GameManager* gm = Manager();
  return gm && gm->globalManager ? std::to_string(gm->globalManager->CurrentLevel) : "0";
}

void PauseUI::LogEvent(const std::string& name) const {
  if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam(name);
}

// The hashes are computed here rather than read from InAnim and OutAnim, so construction does not
// depend on the order in which statics are initialized.
PauseUI::PauseUI() : Menu(MenuPanels::Pause, AnimationHash(kInClip), AnimationHash(kOutClip)) {}

// Called on pausing and on resuming, so that a brake held at either moment does not stay on.
void PauseUI::ReleaseBrake() {
  GameManager* gm = Manager();
  if (gm && gm->Input) gm->Input->StartBrake(false);
}

// Only the HUD's canvas is switched; its object stays active and its components keep running.
void PauseUI::ShowHud(bool visible) {
  GameManager* gm = Manager();
  if (!gm || !gm->Gameplay_obj) return;
  if (Canvas* hud = gm->Gameplay_obj->GetComponent<Canvas>()) hud->SetEnabled(visible);
}

// The pause layers over whoever else sets the time scale: it remembers what it held off and gives that back.
void PauseUI::Freeze() {
  // The scale has to be read before it is zeroed. A second Freeze would store 0 as the scale to
  // resume with, which is why both callers return early when paused is already set.
  resumeScale = Time::timeScale();
  Time::SetTimeScale(0.0f);
  paused = true;
  if (GameManager* gm = Manager()) {
    gm->onDidPause.Invoke(true);
    gm->state = GP_State::Pause;
  }
}

// Suppose an overlay had frozen the game when the pause began, so resumeScale is 0. When it lets
// go and sets 1, this stores 1 and freezes again, and resuming then gives 1 instead of leaving the
// race stuck at 0.
void PauseUI::HoldFrozen() {
  if (!paused || Time::timeScale() == 0.0f) return;
  resumeScale = Time::timeScale();
  Time::SetTimeScale(0.0f);
}

void PauseUI::Update() {
  HoldFrozen();
  if (Input::GetKeyDown(KeyCode::Escape)) OnBackKey();
}

void PauseUI::OnBackKey() {
  if (leaving) return;
  if (AdsManager::Instance && AdsManager::Instance->IsFullScreenBusy()) return;  // the ad has the screen
  if (paused) {
    // IsOptionMade set means a choice has already been taken, so another press must not start the
    // exit again.
    if (!IsOptionMade) No_Quit();
    return;
  }
  // A button hidden through a parent or made non-interactable blocks the key as well, so the key
  // cannot pause where a tap could not.
  const bool canPause = PauseBtn && PauseBtn->gameObject()->activeInHierarchy() && PauseBtn->IsInteractable();
  if (canPause) PauseGame();
}
// Repeated after the updates, so a scale set by another component's Update does not last until the
// next frame.
void PauseUI::LateUpdate() { HoldFrozen(); }

void PauseUI::PauseGame() {
  if (paused || leaving) return;
  Initialize();
  SetUpSettings();
  ReleaseBrake();
  Freeze();
  LogEvent("G_Pause_" + LevelText());
  ShowLargeBanner();
  // The ads come after Freeze: if one changes the time scale, paused is already set and HoldFrozen
  // takes the change back.
  if (ads().IsInterstitialLoaded()) ads().ShowInterstitial(kVideoNetworkFirst);
}

void PauseUI::ShowLargeBanner() {
  // Place() moves the panel as well as answering whether there is room, so it must run before the
  // banner is shown. With no bannerRoom set, the banner is shown unconditionally.
  if (!bannerRoom || bannerRoom->Place())
    ads().ShowBanner(BannerType::LargeBannerType);
  else
    ads().HideBanners();  // no room beside it: the panel's buttons come first
}

void PauseUI::OnApplicationFocus(bool hasFocus) {
  GameManager* gm = Manager();
  // Gaining focus does nothing here: the race stays paused until the player resumes it. A halted
  // race, or one being left, is not paused either.
  if (hasFocus || paused || leaving || !gm || gm->IsGamePlayHalted || !gm->globalManager) return;
  if (!gm->globalManager->playerData.isArcadeUITutorialCompleted) return;
  if (canvas) canvas->SetEnabled(true);
  // This path turns the canvas on itself instead of calling Initialize, so it also clears the
  // choice flag; left set, it would make OnBackKey ignore the key.
  IsOptionMade = false;
  SetUpSettings();
  ReleaseBrake();
  Freeze();
  ShowHud(false);
  ads().HideBanners();
}

void PauseUI::ResumeGame() {
  if (!paused || leaving) return;
  ReleaseBrake();
  // Cleared before the scale is given back, because HoldFrozen would freeze the race again on the
  // next frame if it were still set.
  paused = false;
  Time::SetTimeScale(resumeScale);
  GameManager* gm = Manager();
  if (gm) {
    gm->onDidPause.Invoke(false);
    gm->state = GP_State::Gameplay;
  }
  if (canvas) canvas->SetEnabled(false);
  ShowHud(true);
  LogEvent("G_Resume_" + LevelText());
  ads().ShowBanner(BannerType::SmallBannerType);
}

void PauseUI::No_Quit() {
  // The race stays frozen while the clip plays. If MainMenu or Restart is pressed meanwhile,
  // leaving is set and the late ResumeGame returns without touching the time scale.
  ExitTransition(&PauseUI::No_Quit, [this] { ResumeGame(); });
}

void PauseUI::MainMenu() {
  if (leaving) return;
  leaving = true;
  // With paused cleared, HoldFrozen lets the normal time scale stand during the load, whatever
  // scale the pause had held off.
  paused = false;
  Time::SetTimeScale(1.0f);
  LogEvent("GamePlay_To_MAINMENU");
  LogEvent("GP_Home_" + LevelText());
  if (GameManager* gm = Manager())
    gm->LoadingScene(GameScenes::MainMenu, gm->state, UserFlow::HomeBtn, false);
}

void PauseUI::StayAfterFailedLoad() {
  if (!leaving) return;
  leaving = false;
  // The canvas still being on shows that the exit came from the open pause screen. The scale
  // resumed with is 1, since MainMenu had already replaced the one held off.
  if (canvas && canvas->enabled()) {
    resumeScale = 1.0f;
    Time::SetTimeScale(0.0f);
    paused = true;
  }
}

void PauseUI::Restart() {
  if (leaving) return;
  leaving = true;
  paused = false;
  Time::SetTimeScale(1.0f);
  if (GameManager* gm = Manager()) gm->LoadingScene(GameScenes::GamePlay, gm->state, UserFlow::restart, true);
}

void PauseUI::SaveProfile() {
  GameManager* gm = Manager();
  if (gm && gm->globalManager) gm->globalManager->SaveIntoJson();
}

void PauseUI::ToggleSound(bool flag) {
  // The chosen one of the pair is the one that cannot be pressed.
  SetInteractable(SoundOn, !flag);
  SetInteractable(SoundOff, flag);
  // The buttons above follow the flag even without a manager; the audio, the vehicle effects and
  // the profile need one.
  GameManager* gm = Manager();
  if (!gm) return;
  if (gm->Audio) gm->Audio->ToggleSound(flag);
  if (gm->vfx_obj) gm->vfx_obj->isSoundEnabled = flag;
  if (gm->globalManager) gm->globalManager->playerData.isSoundOn = flag;
  SaveProfile();
}

void PauseUI::ToggleMusic(bool flag) {
  SetInteractable(MusicOn, !flag);
  SetInteractable(MusicOff, flag);
  GameManager* gm = Manager();
  if (!gm) return;
  if (gm->Audio) gm->Audio->ToggleMusic(flag);
  if (gm->vfx_obj) gm->vfx_obj->isMusicEnabled = flag;
  if (gm->globalManager) gm->globalManager->playerData.isMusicOn = flag;
  SaveProfile();
}

void PauseUI::SetGraphicsQuality(int index) {
  // Checked before anything changes. An index within the enum is still refused when there are too
  // few buttons, which also keeps the lookups below in bounds.
  if (index < static_cast<int>(QualitySetting::Low) || index > static_cast<int>(QualitySetting::High) ||
      index >= static_cast<int>(qualityBtns.size())) {
    Debug::LogWarning("PauseUI: quality ", index, " is not one of the ", qualityBtns.size(),
                      " quality buttons; the choice is left as it was");
    return;
  }
  for (std::size_t i = 0; i < qualityBtns.size(); ++i)
    SetInteractable(qualityBtns[i], static_cast<int>(i) != index);
  if (TickImg && qualityBtns[static_cast<std::size_t>(index)])
    TickImg->SetParent(&qualityBtns[static_cast<std::size_t>(index)]->transform(), false);
  // The level chosen is the one the race renders with from now on, not only the one stored.
  GameManager* gm = Manager();
  ApplyChosenQuality(gm ? gm->globalManager : nullptr, index);
  SaveProfile();
}

void PauseUI::ToggleGhost(bool flag) {
  SetInteractable(GhostOn, !flag);
  SetInteractable(GhostOff, flag);
  // This preference goes through BestRun and not the player profile, so no SaveProfile follows,
  // and it is set even when the race has no bestRun.
  BestRun::SetGhostsEnabled(flag);
  GameManager* gm = Manager();
  if (gm && gm->bestRun) gm->bestRun->ShowGhost(flag);
}

// Sends the stored choices through the same switches the buttons use, so the buttons and the
// running race agree with them. The switches also save, so opening the screen writes the profile.
void PauseUI::SetUpSettings() {
  GameManager* gm = Manager();
  if (!gm || !gm->globalManager) return;
  const PlayerData& profile = gm->globalManager->playerData;
  ToggleSound(profile.isSoundOn);
  ToggleMusic(profile.isMusicOn);
  SetGraphicsQuality(static_cast<int>(profile.quality));
  ToggleGhost(BestRun::GhostsEnabled());
}

}  // namespace hl
