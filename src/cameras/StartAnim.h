#pragma once
// The race-start sequence: a camera flies around the player's car while a four-step countdown ("3", "2",
// "1", "GO") lights up with its beeps, then the view hands over to the race camera and the race begins.
// The HUD creates the sequence object when loading is done; the skip button ends it at once.
//
// The fly-in is the animation authored on Cam; the start camera keeps looking at the car while it plays.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace hl {

class AudioSource;
class CarCameraScript;
class Animator;
class GameManager;
class GameObject;
class Transform;

class StartAnim : public Component {
 public:
  inline static StartAnim* instacne = nullptr;  // the running sequence

  GameObject* MainCameraGame = nullptr;  // the race camera rig's object
  GameObject* Cam_Parent = nullptr;      // mount of the start camera
  GameObject* Cam = nullptr;             // the start camera, with its fly-in animation
  std::array<AudioSource*, 4> Count{};   // one per step, each on the object that shows the step
  bool isSoundEnabled = true;
  GameManager* GM = nullptr;  // GameManager::Instance when not set
  const char* flyInClip = "StartFlyIn";
  float stepSeconds = 1.5f;
  // After a quick restart the player is already looking at the car: no fly-in, the race camera stays on
  // and the lights step faster.
  float quickStepSeconds = 0.4f;
  void PlayShortCountdown() { quick = true; }
  bool IsShortCountdown() const { return quick; }

  void EndCinamatics();

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  GameManager* Manager() const;
  Routine Countdown();
  void HandOver(CarCameraScript& rig);
  bool ended = false;
  bool quick = false;
};

}  // namespace hl
