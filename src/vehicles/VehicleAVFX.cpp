/*
 * Answers calls from the car and the controls by starting or stopping sounds and particles, most
 * of them behind the sound and quality flags. Start reads those flags from the profile, if there
 * is one, and subscribes to the pause notification; OnDestroy ends the subscription. Take-off and
 * landing only set a target volume for the engine, which LateUpdate then approaches frame by frame
 * while it also picks gear and pitch. lastBool and boostStarted carry a running skid or burn from
 * one call to the next.
 */
#include "vehicles/VehicleAVFX.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/Prefs.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "services/AudioManager_GP.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
constexpr float kGearShiftMinSpeed = 2.0f;
constexpr float kMaxEnginePitch = 3.0f;
// A fade that gets this close to its target lands on it, so the hub lets go of the engine once the car is
// back at full volume instead of creeping toward 1 forever.
constexpr float kVolumeSnap = 0.002f;

void SetExtraFlames(GameObject* flames, bool active) {
  if (!flames) return;
  for (int i = 3; i <= 4; ++i)
    if (Transform* child = flames->transform().GetChild(i)) child->gameObject()->SetActive(active);
}

void Resume(AudioSource* source) {
  if (source) source->UnPause();
}
void Hold(AudioSource* source) {
  if (source) source->Pause();
}
}  // namespace

void VehicleAVFX::Start() {
  if (globalManager) {
    isSoundEnabled = globalManager->isSoundOn();
    isVFXDisabled = globalManager->Quality == QualitySetting::Low;
  }
  lastBool = false;
  if (GameManager* gm = GameManager::Instance) {
    if (!audio) audio = gm->Audio;
    // Kept so that OnDestroy unsubscribes from this same manager, whatever GameManager::Instance
    // holds by then.
    session = gm;
    gm->onDidPause.Add(this, &VehicleAVFX::DidPauseSounds);
  }
  if (!Car) Car = GetComponent<CarController_QV>();
  GearNumber = 1;
}

void VehicleAVFX::OnDestroy() {
  if (GameManager* gm = session.Get()) gm->onDidPause.Remove(this, &VehicleAVFX::DidPauseSounds);
  session = nullptr;
}

// Reads the profile's quality at the moment of the call; isVFXDisabled, the fallback without a
// profile, holds what was set earlier.
bool VehicleAVFX::IsLowQuality() const {
  return globalManager ? globalManager->Quality == QualitySetting::Low : isVFXDisabled;
}

bool VehicleAVFX::IsPlayHalted() const {
  const GameManager* gm = session.Get();
  return gm && gm->IsGamePlayHalted;
}

// The engine sound is the hub's only while the car is airborne or still fading back to full volume.
void VehicleAVFX::LateUpdate() {
  if (!isSoundEnabled || !Car) return;
  const bool fading = engineAudio && engineAudio->volume() < 1.0f;
  if (!isInAir && !fading) return;
  // The gear thresholds are compared with the size of the speed, so reversing at -30 sounds like
  // driving at 30.
  speed = std::abs(Car->speed);
  FadeEngineVolume(Time::deltaTime());
  // While play is halted the volume goes on fading, but gear and pitch stay where they were.
  if (!IsPlayHalted()) EnginePitchByGear();
}

void VehicleAVFX::FadeEngineVolume(float dt) {
  if (!engineAudio) return;
  // Covers kVolumeFadeRate * dt of the remaining gap: with a 0.02 s frame, a volume of 1.0 heading
  // for 0.4 drops to 0.94.
  float next = Mathf::Lerp(engineAudio->volume(), volume, kVolumeFadeRate * dt);
  if (std::abs(next - volume) < kVolumeSnap) next = volume;
  engineAudio->SetVolume(next);
}

// The entry at GearNumber is the speed at which the current gear shifts up, and the entry before
// it the speed below which it shifts down. With thresholds 40, 80, 120 and gear 1, a speed of 90
// passes 80 and moves to gear 2; the default pitches then give 0.7 + 90 / 120 * 0.8 = 1.3.
void VehicleAVFX::EnginePitchByGear() {
  const std::vector<int>& gears = Car->GearThresholds;
  const int count = static_cast<int>(gears.size());
  if (count == 0) return;
  // GearNumber starts at 1 and is public, so a table with a single entry would otherwise be read
  // past its end.
  GearNumber = std::clamp(GearNumber, 0, count - 1);
  if (speed > kGearShiftMinSpeed && GearNumber < count - 1 && speed > static_cast<float>(gears[GearNumber])) {
    GearNumber += 1;
    ChangeGearSound();
  }
  // Shifting down is silent; only the upward shift plays the gear sound.
  if (GearNumber > 0 && speed < static_cast<float>(gears[GearNumber - 1])) GearNumber -= 1;
  const float top = static_cast<float>(gears[GearNumber]);
  if (!engineAudio || top <= 0.0f) return;
  engineAudio->SetPitch(std::clamp(engineMinPitch + speed / top * engineMaxPitch, 0.0f, kMaxEnginePitch));
}

void VehicleAVFX::InAirSounds() {
  isInAir = true;
  volume = kAirVolume;
}

void VehicleAVFX::ReturnToGroundsEngineSounds() {
  isInAir = false;
  volume = 1.0f;
}

void VehicleAVFX::PlayLandingEffect() {
  if (!isSoundEnabled) return;
  if (!isVFXDisabled && Landing) {
    Landing->gameObject()->SetActive(false);
    Landing->gameObject()->SetActive(true);
    Landing->Play();
  }
  ReturnToGroundsEngineSounds();
  PlayLargeHitSound();
  if (audio) audio->PlayStartSkidSound();
}

bool VehicleAVFX::isNitroBurning() const { return boostStarted || (NOS_effect && NOS_effect->activeSelf()); }

void VehicleAVFX::EnableNOSEffect() {
  // A second call during a burn is ignored, so the start sound and the boost sound are not
  // triggered again.
  if (!isSoundEnabled || isNitroBurning()) return;
  if (audio) audio->PlayNOSStart(1.0f);
  if (!isVFXDisabled && NOS_effect) NOS_effect->SetActive(true);
  if (BoostSound) {
    BoostSound->SetPitch(1.0f);
    BoostSound->Play();
  }
  boostStarted = true;
}

// Unlike the single burn, this does not stop at a burn already under way: it restarts the boost
// sound at the higher pitch and adds the extra flames. It does not activate NOS_effect itself.
void VehicleAVFX::Enable_Doule_NOSEffect() {
  if (!isSoundEnabled) return;
  if (audio) audio->PlayNOSStart(kDoubleBurnPitch);
  if (!IsLowQuality()) SetExtraFlames(NOS_effect, true);
  if (BoostSound) {
    BoostSound->SetPitch(kDoubleBurnPitch);
    BoostSound->Play();
  }
  boostStarted = true;
}

// A burn is recognised by its sounds as well as by its flames: on Low quality the flames never light, and
// the boost loop would otherwise play on for the rest of the race. Called unconditionally at the finish,
// so it does nothing when no burn is under way.
void VehicleAVFX::DisableNOSEffect() {
  if (!isNitroBurning()) return;
  if (!isVFXDisabled && NOS_effect) {
    // The extra flames have their own active state, so left on they would light up again with the
    // next single burn.
    SetExtraFlames(NOS_effect, false);
    NOS_effect->SetActive(false);
  }
  if (BoostSound) BoostSound->Stop();
  if (audio) audio->PlayNOSEnd();
  boostStarted = false;
}

// Acts only when the state changes, so callers may repeat the same flag every frame. The slide is
// recorded even with sound off, so turning sound on in the middle of one stays silent until the
// next slide.
void VehicleAVFX::ToggleDriftSound(bool flag) {
  if (flag) {
    if (!lastBool && isSoundEnabled && SkidSound) SkidSound->Play();
    lastBool = true;
  } else if (lastBool) {
    if (SkidSound) SkidSound->Stop();
    lastBool = false;
  }
}

void VehicleAVFX::ToggleTireBurnoutEffect(bool flag) {
  if (isVFXDisabled) return;
  onToggleBurout.Invoke(flag);
  if (BurnoutSmoke) BurnoutSmoke->emission.enabled = flag;
}

void VehicleAVFX::PlayLargeHitSound() {
  if (isSoundEnabled && HitSource && largeHitSound) HitSource->PlayOneShot(largeHitSound);
}

void VehicleAVFX::PlaySmallHitSound() {
  if (isSoundEnabled && HitSource && SmallHitSound) HitSource->PlayOneShot(SmallHitSound);
}

void VehicleAVFX::ChangeGearSound() {
  if (isSoundEnabled && GearSound) GearSound->Play();
}

void VehicleAVFX::EnableStartSmoke() {
  if (isSoundEnabled && StartSmoke && !StartSmoke->activeSelf() && !isVFXDisabled)
    StartSmoke->SetActive(true);
}

void VehicleAVFX::EnableFlameEffect() {
  if (isSoundEnabled && !isVFXDisabled && GearFlame && !GearFlame->activeSelf()) GearFlame->SetActive(true);
}

void VehicleAVFX::ToggleEngineSound(bool flag) {
  if (!engineAudio) return;
  // With sound off, a request to start the engine stops it instead.
  if (flag && isSoundEnabled)
    engineAudio->Play();
  else
    engineAudio->Stop();
}

// The engine is stopped and later played anew, while the boost and skid sounds are held so that an
// interrupted burn or slide can carry on after the pause.
void VehicleAVFX::DidPauseSounds(bool paused) {
  ToggleEngineSound(!paused);
  if (paused && isSoundEnabled) {
    Hold(BoostSound);
    Hold(SkidSound);
  } else {
    Resume(BoostSound);
    Resume(SkidSound);
  }
}

// A player who never touched the effects slider hears them at full volume.
void VehicleAVFX::ChangeSFXVolumes() {
  const float sfx = Prefs::GetFloat("Sfx", 1.0f);
  for (AudioSource* source : {SkidSound, engineAudio, BoostSound, HitSource, GearSound})
    if (source) source->SetVolume(sfx);
}

// Affects later calls only; a sound already playing is not stopped here.
void VehicleAVFX::ToggleSound(bool flag) { isSoundEnabled = flag; }

void VehicleAVFX::ToggleMusic(bool flag) { isMusicEnabled = flag; }

}  // namespace hl
