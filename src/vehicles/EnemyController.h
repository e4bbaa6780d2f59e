#pragma once
// A computer opponent's hover car: the player's hover physics with full throttle, a sideways push that helps
// it turn, and a body that yaws into the turns. Its pace is fixed at start a random margin above the player's
// car (a slower band when _CanSlowCar) and its top speed creeps towards that target during the race. It
// stands frozen while play is halted, and in opponent-wrecking races it takes hits from hard rams by the
// player until its health runs out. It also follows the path: any node trigger moves it on to the next node.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "vehicles/PIDController.h"

namespace hl {

class AudioSource;
class EnemyInput;
class GameManager;
class GameObject;
class Image;
class Material;
class PathController;
class PositionManager;
class Rigidbody;
class Transform;

class EnemyController : public Component {
 public:
  // Tuning.
  float driveForce = 17.0f;  // replaced at start from the player's; not divided by 100
  float MaximumSpeed = 100.0f;
  float maxValue = 0.0f;  // target top speed, fixed at start
  float XDriveForceOnNormal = 17.0f;
  float AngularVelocityDrag = 0.0f;
  float MinDrift = 1.0f;
  float MaxYawOnDrive = 30.0f;
  float MaxWheelRotation = 30.0f;
  float hoverForce = 300.0f;
  float hoverHeight = 1.5f;
  float maxGroundDist = 5.0f;
  float hoverGravity = 20.0f;
  float fallGravity = 80.0f;
  int whatIsGround = 0;  // layer mask bits
  PIDController hoverPID;
  float Health = 3.0f;  // each car model sets its own
  bool _CanSlowCar = false;
  std::vector<std::shared_ptr<Material>> BodyColor;
  GameObject* Car_Body_lod0 = nullptr;
  GameObject* Car_Body_lod1 = nullptr;  // optional
  Transform* shipBody = nullptr;
  Transform* FrontLeftWheel = nullptr;
  Transform* FrontRightWheel = nullptr;
  GameObject* HealthPanel = nullptr;
  Image* HealthFiller = nullptr;
  AudioSource* EngineSound = nullptr;

  // Run time.
  float speed = 0.0f;
  float SpeedPercentage = 0.0f;
  bool isOnGround = false;
  float drag = 0.0f;
  int thresholdDrag = 1;
  float MaxHealth = 0.0f;
  bool CanTakeDamage = false;
  float damageTime = 1.5f;
  float damageTimer = 0.0f;
  Rigidbody* rigidBody = nullptr;
  EnemyInput* input = nullptr;
  PathController* path = nullptr;
  PositionManager* PM = nullptr;
  GameManager* GM = nullptr;

  // Subscribed to GameManager::onDidPause from Start until the car is destroyed.
  void DidPauseSounds(bool paused);
  void TakeDamage();
  float GetSpeedPercentage() const;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnDestroy() override;

 private:
  void Hover();
  void Propulsion();
};

}  // namespace hl
