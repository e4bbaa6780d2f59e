#include "services/Loading.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "services/AdsManager.h"
#include "services/NotificationUI.h"

namespace hl {

const int Loading::InAnim = AnimationHash(Loading::kInClip);
const int Loading::OutAnim = AnimationHash(Loading::kOutClip);

namespace {
// A held-back scene load stops at this progress until it is allowed in; the bar shows progress times this,
// so it never passes 0.81 before the new scene replaces the old one, whose own screen then shows it full.
constexpr float kActivationProgress = 0.9f;
}  // namespace

Loading::Loading() : Menu(MenuPanels::MMLoding, AnimationHash(kInClip), AnimationHash(kOutClip)) {}

void Loading::Initialize() {
  Show();
  if (Glbl && Glbl->activeScene == GameScenes::GamePlay)
    ShowRaceInfo();
  else if (LevelInfoParent)
    LevelInfoParent->SetActive(false);
  SetFill(1.0f);
}

void Loading::StartLoadingScene(GameScenes SceneToOpen, bool ShowInfo, float delay) {
  // A second request (a double press on the way out) would queue a second load that nobody lets in, and a
  // held-back load holds back every load after it: the first request stands.
  if (loading) {
    Debug::LogWarning("Loading: scene ", static_cast<int>(SceneToOpen),
                      " asked for while another scene is loading; the first request stands");
    return;
  }
  loading = true;
  Show();
  Menu::Initialize();  // the in-clip
  if (ShowInfo) ShowRaceInfo();
  SetFill(0.0f);
  load.reset();
  StartCoroutine(LoadSequence(SceneToOpen, delay));
}

void Loading::CloseLoading() {
  if (!IsOptionMade && _animation) {
    // The race may already be running under the fading screen: let touches through to its controls.
    SetBlocksTouches(false);
    _animation->SetEnabled(true);
  }
  ExitTransition(&Loading::CloseLoading, [] {
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner(BannerType::SmallBannerType);
  });
}

void Loading::HideAtOnce() {
  if (canvas) canvas->SetEnabled(false);
  SetBlocksTouches(false);
}

void Loading::SetVersionText() {
  if (VersionVal) VersionVal->text = Device::ApplicationVersion();
}

void Loading::Show() {
  if (canvas) canvas->SetEnabled(true);
  IsOptionMade = false;
  SetBlocksTouches(true);
  if (AdsManager::Instance) AdsManager::Instance->HideBanners();
  ShowTip();
  SetVersionText();
}

void Loading::ShowTip() {
  if (!TipsVal) return;
  if (Tips.empty()) {
    Debug::LogError("Loading on '", gameObject()->name,
                    "': the Tips list is empty; the loading screen needs at least one tip");
    return;
  }
  TipsVal->text = Tips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(Tips.size())))];
}

void Loading::ShowRaceInfo() {
  if (!Glbl || !Glbl->CurrentMode) {
    Debug::LogWarning("Loading: no current mode to show the race info of");
    return;
  }
  if (raceTypeVal) raceTypeVal->text = std::string(NameOf(Glbl->CurrentMode->Type));
  if (levelNoVal) levelNoVal->text = std::to_string(Glbl->CurrentLevel);
  if (LevelInfoParent) LevelInfoParent->SetActive(true);
}

void Loading::SetBlocksTouches(bool block) {
  if (auto* group = GetComponent<CanvasGroup>()) group->blocksRaycasts = block;
}

void Loading::SetFill(float x) {
  if (FillerScaler) FillerScaler->SetLocalScale({x, 1.0f, 0.0f});
}

// Runs in scaled time: when the menu has just shown an interstitial, the ad holds the time scale at 0 and
// the load starts only once the ad is closed.
Routine Loading::LoadSequence(GameScenes scene, float delay) {
  co_await Wait(delay);
  load = SceneManager::LoadSceneAsync(static_cast<int>(scene));
  load->allowSceneActivation = false;
  while (!load->isDone()) {
    SetFill(load->progress() * kActivationProgress);
    if (load->progress() >= kActivationProgress) load->allowSceneActivation = true;
    co_await NextFrame();
  }
  // Only a failed load gets here: the old scene stays, so it may ask again.
  loading = false;
  LoadFailed(load->error());
}

// The player is never left behind a screen that will not close: it comes down at once, the pop-up says
// what happened and the screen that asked for the load takes the player back.
void Loading::LoadFailed(const std::string& error) {
  Debug::LogError("Loading: the scene could not be entered: ", error);
  onAnimationComplete.Clear();
  IsOptionMade = true;
  if (canvas) canvas->SetEnabled(false);
  if (_animation) _animation->SetEnabled(false);
  SetBlocksTouches(false);
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner(BannerType::SmallBannerType);
  if (Notification) Notification->ShowGenaralNotification(kLoadFailedMessage, false);
  onLoadFailed.Invoke();
}

}  // namespace hl
