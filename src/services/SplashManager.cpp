#include "services/SplashManager.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/render/QualitySettings.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "progress/GameEnums.h"
#include "progress/GlobalManager.h"

namespace hl {

namespace {
constexpr int kLowMemoryBelowMB = 2200;
constexpr int kHighMemoryAboveMB = 4399;
}  // namespace

QualitySetting SplashManager::QualityForMemory(int systemMemoryMB) {
  if (systemMemoryMB < kLowMemoryBelowMB) return QualitySetting::Low;
  if (systemMemoryMB > kHighMemoryAboveMB) return QualitySetting::High;
  return QualitySetting::Medium;
}

void SplashManager::Start() {
  if (!_globalManager)
    Debug::LogError("SplashManager on '", gameObject()->name,
                    "': no GlobalManager set; the profile is not loaded and the quality not stored");
  PrepareRun(_globalManager);
  if (VersionVal) VersionVal->text = Device::ApplicationVersion();
  StartCoroutine(SplashSequence());
}

void SplashManager::PrepareRun(GlobalManager* globalManager) {
  LoadProfile(globalManager);
  const bool firstStart = !Prefs::HasKey(kFuelKey);
  EnsureFuelPreference();
  ApplyDeviceDefaults(globalManager, firstStart);
  if (globalManager) globalManager->userFlow = UserFlow::startUp;
}

void SplashManager::LoadProfile(GlobalManager* globalManager) {
  if (globalManager) globalManager->Initialize();
}

// A value the player already has is kept, 0 included: only a fresh installation gets the starting fuel.
void SplashManager::EnsureFuelPreference() {
  if (!Prefs::HasKey(kFuelKey)) Prefs::SetInt(kFuelKey, kStartingFuel);
}

// On the first start the device's level also becomes the player's choice, so that the settings show what
// renders and the menu, which applies the choice, keeps the level this device was given.
void SplashManager::ApplyDeviceDefaults(GlobalManager* globalManager, bool firstStart) {
  const QualitySetting quality = qualityOverride >= 0 ? static_cast<QualitySetting>(qualityOverride)
                                                      : QualityForMemory(Device::SystemMemoryMB());
  if (globalManager) {
    globalManager->Quality = quality;
    if (firstStart && globalManager->playerData.quality != quality) {
      globalManager->playerData.quality = quality;
      globalManager->SaveIntoJson();
    }
  }
  QualitySettings::SetQualityLevel(static_cast<int>(quality));
  Device::SetTargetFrameRate(kTargetFrameRate);
  Device::SetScreenSleepAllowed(false);
}

// Every wait is in scaled time, like the bar's tween.
Routine SplashManager::SplashSequence() {
  co_await Wait(kFirstWait);
  time = kSplashSeconds;
  if (Filler) {
    Filler->SetLocalScale({0.0f, 1.0f, 0.0f});
    Tweens::Scale(*Filler, Vector3(1.0f, 1.0f, 1.0f), time).SetEase(Ease::Linear);
  }
  co_await Wait(time);
  load = SceneManager::LoadSceneAsync(static_cast<int>(GameScenes::MainMenu));
}

}  // namespace hl
