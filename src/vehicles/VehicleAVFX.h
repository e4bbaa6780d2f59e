#pragma once
// The player car's effects and sound hub. The car and the controls call it at the moments that matter
// (take-off, landing, nitro, hits, braking slides, gear changes) and it plays the matching sounds and
// particles, minding the profile's sound switch and the device's quality. While the car is airborne, or its
// engine is still fading back after a landing, the hub also runs the engine sound itself: volume toward its
// target and pitch by gear. On the ground at full volume the speedometer owns the engine pitch.
//
// Almost everything is gated on the sound switch, the visuals too: with sound off there are no landing dust,
// nitro flames or start smoke. The exceptions are the sparks, the tyre burnout, the skid marks and the nitro
// shut-down. Low quality turns the visual effects off but keeps the sounds.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"

namespace hl {

class AudioManager_GP;
class AudioSource;
class CarController_QV;
class GameManager;
class GameObject;
class GlobalManager;
class Material;
class ParticleSystem;

class VehicleAVFX : public Component {
 public:
  static constexpr float kAirVolume = 0.4f;  // engine volume target while airborne
  static constexpr float kVolumeFadeRate = 5.0f;
  static constexpr float kDoubleBurnPitch = 1.2f;

  Event<bool> onToggleBurout;  // each tyre-burnout emitter listens

  // Effect objects of the car model (any may be missing).
  GameObject* NOS_effect = nullptr;  // children 3 and 4 are the double burn's extra flames
  GameObject* GearFlame = nullptr;
  GameObject* StartSmoke = nullptr;
  ParticleSystem* Spark = nullptr;  // placed at wall contacts by the car
  ParticleSystem* Landing = nullptr;
  ParticleSystem* BurnoutSmoke = nullptr;  // a single smoke switched directly, for a car without emitters
  Color brakeColor{1.0f, 0.0f, 0.0f, 1.0f};
  Color NoBrakeColor{0.3f, 0.6f, 0.8f, 1.0f};
  std::shared_ptr<Material> BrakeLight;  // the controls set its colour

  // Sound.
  AudioSource* SkidSound = nullptr;
  AudioSource* HitSource = nullptr;
  AudioClipPtr SmallHitSound;
  AudioClipPtr largeHitSound;
  AudioSource* engineAudio = nullptr;
  AudioSource* BoostSound = nullptr;
  AudioSource* GearSound = nullptr;
  float engineMinPitch = 0.7f;  // at the bottom of a gear
  float engineMaxPitch = 0.8f;  // added over the gear

  // References. The profile is set by the car builder; the race sound player and the car are found at start.
  const GlobalManager* globalManager = nullptr;
  AudioManager_GP* audio = nullptr;
  CarController_QV* Car = nullptr;

  // State.
  bool isVFXDisabled = false;  // Low device quality
  bool isSoundEnabled = true;
  bool isMusicEnabled = true;  // stored only; the hub plays no music
  bool isInAir = false;
  float volume = 1.0f;  // engine volume target
  int GearNumber = 1;
  bool lastBool = false;  // the skid sound is playing
  float speed = 0.0f;

  void InAirSounds();
  void ReturnToGroundsEngineSounds();
  void PlayLandingEffect();
  void EnableNOSEffect();
  void Enable_Doule_NOSEffect();
  void DisableNOSEffect();
  void ToggleDriftSound(bool flag);
  void ToggleTireBurnoutEffect(bool flag);
  void PlayLargeHitSound();
  void PlaySmallHitSound();
  void ChangeGearSound();
  void EnableStartSmoke();
  void EnableFlameEffect();
  void ToggleEngineSound(bool flag);
  // Raised by the session controller's pause notification: true = paused.
  void DidPauseSounds(bool paused);
  void ChangeSFXVolumes();
  void ToggleSound(bool flag);
  void ToggleMusic(bool flag);

  // A nitro burn is under way: its flames are lit or its sounds were started.
  bool isNitroBurning() const;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool IsLowQuality() const;
  bool IsPlayHalted() const;
  void FadeEngineVolume(float dt);
  void EnginePitchByGear();

  Ref<GameManager> session;  // whose pause notification the hub listens to
  bool boostStarted = false;
};

}  // namespace hl
