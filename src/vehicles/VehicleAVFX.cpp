// The part of the effects hub the race needs now: take-off and landing, nitro, skids, burnout, hits and gear
// changes. The engine sound per gear, the flames and start smoke, pause handling and the volume settings
// come with the vehicle-effects work, which extends this class rather than replacing it.
#include "vehicles/VehicleAVFX.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "progress/GlobalManager.h"

namespace hl {

namespace {
constexpr float kAirEngineVolume = 0.4f;
constexpr float kDoubleBurnPitch = 1.2f;

void SetExtraFlames(GameObject* flames, bool active) {
  if (!flames) return;
  for (int i = 3; i <= 4; ++i)
    if (Transform* child = flames->transform().GetChild(i)) child->gameObject()->SetActive(active);
}
}  // namespace

void VehicleAVFX::Start() {
  if (globalManager) {
    isSoundEnabled = globalManager->isSoundOn();
    isVFXDisabled = globalManager->Quality == QualitySetting::Low;
  }
  lastBool = false;
}

void VehicleAVFX::InAirSounds() {
  isInAir = true;
  volume = kAirEngineVolume;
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
}

void VehicleAVFX::EnableNOSEffect() {
  if (!isSoundEnabled || (NOS_effect && NOS_effect->activeSelf())) return;
  if (!isVFXDisabled && NOS_effect) NOS_effect->SetActive(true);
  if (BoostSound) {
    BoostSound->SetPitch(1.0f);
    BoostSound->Play();
  }
}

void VehicleAVFX::Enable_Doule_NOSEffect() {
  if (!isSoundEnabled) return;
  if (!isVFXDisabled) SetExtraFlames(NOS_effect, true);
  if (BoostSound) {
    BoostSound->SetPitch(kDoubleBurnPitch);
    BoostSound->Play();
  }
}

// On Low quality the flame object never comes on, so the boost sound is ended here as well: otherwise a
// burn's loop would play on for the rest of the race.
void VehicleAVFX::DisableNOSEffect() {
  const bool flamesOn = NOS_effect && NOS_effect->activeSelf();
  if (flamesOn) {
    SetExtraFlames(NOS_effect, false);
    NOS_effect->SetActive(false);
  }
  if ((flamesOn || isVFXDisabled || !NOS_effect) && BoostSound) BoostSound->Stop();
}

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

}  // namespace hl
