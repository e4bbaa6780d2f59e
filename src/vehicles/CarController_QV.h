#pragma once
// The player's hover car. It never rests on wheels: every physics step a ray finds the ground and a PID
// regulator pushes the car along the ground normal to float at its set height, while a heavier fall gravity
// takes over in the air. Thrust with a speed-proportional drag, a yaw from the steering and a lateral grip
// (weakened to drift) complete the model; on top sit two stacking nitro levels, stunt spins started by ramp
// lips, wall and opponent contacts, and the track triggers the car drives through (nodes, check points,
// finish, drift zones, rain, revive). Its signed `speed`, twice the forward velocity, is the unit of every
// speed threshold in the game.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"
#include "progress/ModeEnums.h"
#include "vehicles/PIDController.h"

namespace hl {

class CinameticEvents_SO;
class GameManager;
class GameObject;
class GlobalManager;
class Image;
class PathController;
class PlayerInput;
class Rigidbody;
class StuntTrigger;
class Transform;
class VehicleAVFX;
class WrongTurnAlert;

class CarController_QV : public Component {
 public:
  // Tuning, physics.
  float driveForce = 17.0f;  // divided by 100 at start; then acceleration per unit of throttle
  float MaximumSpeed = 100.0f;
  float hoverForce = 300.0f;
  float hoverHeight = 1.5f;
  float maxGroundDist = 5.0f;
  int whatIsGround = 0;  // layer mask bits (LayerMask converts to and from them)
  float hoverGravity = 20.0f;
  float fallGravity = 80.0f;
  PIDController hoverPID;
  float MinDrift = 1.0f;
  float MaxDrift = 1.0f;
  int StateChangeSmoothness = 1;
  float Current_Yaw = 1.0f;
  float Current_Yaw_Speed = 1.0f;
  float MaxWheelRotation = 30.0f;
  std::vector<int> GearThresholds;

  // Tuning, nitro and stunts.
  float PlusSpeedOnNos = 0.0f;
  float PlusAcclerationOnNos = 0.0f;
  float NosConsumingValue = 0.0f;
  float NosAdditionValue = 0.0f;
  Ease timeSpeedCurve = Ease::Linear;  // shapes the stunt spin

  // References.
  Transform* CarBody = nullptr;
  Transform* FrontLeftWheel = nullptr;
  Transform* FrontRightWheel = nullptr;
  Transform* FailCam = nullptr;
  CinameticEvents_SO* cinameticEvents = nullptr;
  Image* Nos_Filler = nullptr;  // assigned by GameManager when the car has loaded
  GameObject* carBody_obj = nullptr;
  GameObject* wheels_obj = nullptr;
  Transform* carBody_point = nullptr;
  Transform* wheels_point = nullptr;
  Ref<GameObject> FinishEffect;
  // The run's profile and session values: the current mode picks the throttle scheme and stuck detection,
  // the quality switches the sparks and speed lines. Set by the car builder; without it the car drives as in
  // the stunt modes at full quality.
  const GlobalManager* globalManager = nullptr;

  // State.
  float speed = 0.0f;
  float SpeedPercentage = 0.0f;
  bool isOnGround = false;
  bool InAir = false;
  Vector3 groundNormal = Vec3::up;
  float drag = 0.0f;
  int thresholdDrag = 1;
  float CurrentDriftValue = 1.0f;
  bool isNosEnabled = false;
  int NosMultiply = 0;
  float CurrentNos = 0.0f;
  float realMaxSpeed = 0.0f;
  float realAcceleration = 0.0f;
  float respawn_waitTime = 0.0f;
  bool isStuntMode = false;
  bool isLowQuality = false;
  float SpeedParticleLimit = 0.0f;
  bool IsSpeed = false;
  int stuntDirection = 1;
  int stuntaxis = 1;
  float XRot = 0.0f;
  float YRot = 0.0f;
  float ZRot = 0.0f;
  StuntTrigger* ST = nullptr;
  bool isWheeelRotating = true;
  Rigidbody* rigidBody = nullptr;
  PlayerInput* input = nullptr;
  VehicleAVFX* Effects = nullptr;
  PathController* path = nullptr;
  WrongTurnAlert* WrongWay = nullptr;
  GameManager* GM = nullptr;

  void StartNos();
  void EndNos();
  void CancelDrift();
  void OpenFailCam();
  void ResetWheelsRotation();
  void Start_GearNOS();
  // Velocity magnitude over MaximumSpeed (not the doubled forward speed).
  float GetSpeedPercentage() const;
  void Restart();

  // The car as it leaves the start line: its body's pose and motion, the hover regulator and the visual
  // body's lean. The car floats through the start sequence, and a longer sequence settles it a little
  // further; a quick restart puts back the state the level's first start left the line with, so the
  // restarted race runs as that one did.
  struct StartLineState {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 velocity{0.0f}, angularVelocity{0.0f};
    PIDController hover;
    Quaternion bodyRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  StartLineState SaveStartLine() const;
  void RestoreStartLine(const StartLineState& state);

  // After the finish: cinematic, FinishLineReached, then the car is released.
  Routine Delay_in_Cinematics();

  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

 private:
  void Hover();
  void Land();
  void TakeOff();
  void AlignToGround();
  void BodyRoll();
  void Propulsion();
  void SteerWheels();
  void NosGauge();
  void DriftStep();
  void StuckCheck();
  void SpeedLines();
  void StartStunt(StuntTrigger& ramp);
  void PassNode(GameObject& node);
  void ReachFinish();
  bool MissionIs(SecondaryMissionType type) const;
  float TurnInput() const;
};

}  // namespace hl
