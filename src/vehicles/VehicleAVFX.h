#pragma once
// The player car's effects and sound hub. The car and the controls call it at the moments that matter
// (take-off, landing, nitro, hits, braking slides, gear changes) and it plays the matching sounds and
// particles, minding the sound switch and the device's quality. The rest of the class (engine sound per gear,
// nitro flames, start smoke, pause handling, volumes) joins it with the vehicle-effects work; the race relies
// only on the members below.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/MathUtil.h"

namespace hl {

class AudioSource;
class GameObject;
class GlobalManager;
class Material;
class ParticleSystem;

class VehicleAVFX : public Component {
 public:
  Event<bool> onToggleBurout;  // each tyre-burnout emitter listens
  std::shared_ptr<Material> BrakeLight;
  Color brakeColor{1.0f, 0.0f, 0.0f, 1.0f};
  Color NoBrakeColor{0.3f, 0.6f, 0.8f, 1.0f};
  ParticleSystem* Spark = nullptr;  // placed at wall contacts by the car
  AudioSource* engineAudio = nullptr;

  // The minimal hub: sources, clips and effects the car builder sets (any may be missing), gated on the
  // profile's sound switch and the device's quality as the full hub will be.
  const GlobalManager* globalManager = nullptr;
  AudioSource* SkidSound = nullptr;
  AudioSource* HitSource = nullptr;
  AudioSource* BoostSound = nullptr;
  AudioSource* GearSound = nullptr;
  AudioClipPtr SmallHitSound;
  AudioClipPtr largeHitSound;
  GameObject* NOS_effect = nullptr;  // children 3 and 4 are the double burn's extra flames
  ParticleSystem* Landing = nullptr;
  ParticleSystem* BurnoutSmoke = nullptr;  // until the tyre-smoke emitters join, the hub switches this one
  bool isSoundEnabled = true;
  bool isVFXDisabled = false;
  bool isInAir = false;
  float volume = 1.0f;
  bool lastBool = false;  // the skid sound is playing

  void Start() override;
  void PlayLandingEffect();
  void ReturnToGroundsEngineSounds();
  void InAirSounds();
  void EnableNOSEffect();
  void Enable_Doule_NOSEffect();
  void DisableNOSEffect();
  void ToggleDriftSound(bool flag);
  void ToggleTireBurnoutEffect(bool flag);
  void PlayLargeHitSound();
  void PlaySmallHitSound();
  void ChangeGearSound();
};

}  // namespace hl
