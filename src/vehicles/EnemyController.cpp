/*
 * Moves an opponent by forces in the physics step. Start sets the pace, then FixedUpdate measures
 * speed, lets Hover find the ground and runs Propulsion only when Hover found it. That order
 * matters, because Propulsion reads the speed, drag factor and ground state just set. Steering
 * comes from EnemyInput, which aims at the CurrentNode that the trigger handler advances. Hard
 * contacts lead to TakeDamage, which hands a wrecked car to the PositionManager.
 */
#include "vehicles/EnemyController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "race/GameManager.h"
#include "race/PathController.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "vehicles/BodyPaint.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/EnemyInput.h"

namespace hl {

namespace {
// A ram has to be this hard (relative speed, m/s) to count as a hit.
constexpr float kRamSpeed = 6.0f;
}  // namespace

void EnemyController::Start() {
  path = GetComponent<PathController>();
  GM = GameManager::Instance;
  PM = GM ? GM->positionmanager : nullptr;
  if (GM) GM->onDidPause.Add(this, &EnemyController::DidPauseSounds);
  rigidBody = GetComponent<Rigidbody>();
  input = GetComponent<EnemyInput>();
  // Taken from the car's own tuning before driveForce is replaced below: 17 / 100 gives 0.17 per
  // unit of speed. Later changes to MaximumSpeed leave it as it is.
  drag = MaximumSpeed != 0.0f ? driveForce / MaximumSpeed : 0.0f;

  // The pace is fixed now, against the player's car: a fast band, or a slower random one.
  const int extraSpeed = Random::Range(20, 50);
  const int extraThrust = Random::Range(5, 10);
  const CarController_QV* player = GM ? GM->PlayerCar.Get() : nullptr;
  const float playerMax = player ? player->MaximumSpeed : MaximumSpeed;
  const float playerThrust = player ? player->driveForce : driveForce;
  // With a player maximum of 100 this band targets 120 to 149, since the integer range excludes
  // its upper end; the other branch targets 160.
  if (_CanSlowCar) {
    maxValue = playerMax + static_cast<float>(extraSpeed);
    driveForce = playerThrust + static_cast<float>(extraThrust);
  } else {
    maxValue = playerMax + 60.0f;
    driveForce = playerThrust + 20.0f;
  }

  if (HealthPanel)
    HealthPanel->SetActive(GM && GM->ra.secondaryMissionType == SecondaryMissionType::DestroyOpponent);
  damageTime = 1.5f;
  MaxHealth = Health;
  if (!BodyColor.empty()) {
    const std::shared_ptr<Material>& paint = BodyColor[Random::Range(0, static_cast<int>(BodyColor.size()))];
    PaintBody(Car_Body_lod0, paint);
    PaintBody(Car_Body_lod1, paint);
  }
}

void EnemyController::OnDestroy() {
  // GM is a raw pointer, so it is used only while it is still the current instance.
  if (GM && GameManager::Instance == GM) GM->onDidPause.Remove(this, &EnemyController::DidPauseSounds);
}

void EnemyController::DidPauseSounds(bool paused) {
  if (!EngineSound) return;
  if (paused)
    EngineSound->Pause();
  else
    EngineSound->UnPause();
}

void EnemyController::FixedUpdate() {
  if (!rigidBody) return;
  if (GM && GM->IsGamePlayHalted) {
    rigidBody->SetIsKinematic(true);
    return;
  }
  // A kinematic body here is one coming out of a halt, so the engine sound restarts once, not on
  // every step.
  if (rigidBody->isKinematic()) {
    if (EngineSound) EngineSound->Play();
    rigidBody->SetIsKinematic(false);
  }
  // 50 m/s along the nose reads as 100; rolling backwards reads negative.
  speed = 2.0f * glm::dot(rigidBody->velocity(), transform().forward());
  SpeedPercentage = MaximumSpeed != 0.0f ? speed / MaximumSpeed : 0.0f;
  thresholdDrag = SpeedPercentage > 1.0f ? 4 : 1;
  Hover();
  if (isOnGround) Propulsion();
  const float turn = input ? input->Turn : 0.0f;
  const Quaternion steer = Quat::AngleAxis(turn * MaxWheelRotation, Vec3::up);
  if (FrontLeftWheel) FrontLeftWheel->SetLocalRotation(steer);
  if (FrontRightWheel) FrontRightWheel->SetLocalRotation(steer);
  // Closes 1% of the gap per step: from 100 towards 160 the first step adds 0.6, the next 0.594.
  MaximumSpeed += (maxValue - MaximumSpeed) * 0.01f;
  // The timer starts at zero, so the first running step opens the car to damage. It stands still
  // during a halt, which returns earlier.
  if (!CanTakeDamage) {
    damageTimer -= Time::deltaTime();
    if (damageTimer < 0.0f) CanTakeDamage = true;
  }
  if (EngineSound) EngineSound->SetPitch(SpeedPercentage * 1.2f + 1.0f);
}

void EnemyController::Hover() {
  Transform& t = transform();
  RaycastHit hit;
  isOnGround = Physics::Raycast(t.position(), -t.up(), hit, maxGroundDist, whatIsGround,
                                QueryTriggerInteraction::Ignore);
  Vector3 normal = Vec3::up;
  Vector3 gravity = Vec3::down * fallGravity;
  if (isOnGround) {
    normal = Vec3::Normalized(hit.normal);
    const float h = hoverPID.Seek(hoverHeight, hit.distance);
    rigidBody->AddForce(normal * hoverForce * h, ForceMode::Acceleration);
    // The pull follows the surface normal and grows with distance, 20 * 1.5 = 30 at hover height,
    // so the car holds to slopes.
    gravity = -normal * hoverGravity * hit.distance;
  }
  rigidBody->AddForce(gravity, ForceMode::Acceleration);

  // Flattening the heading onto the surface keeps the direction while pitch and roll follow the
  // ground, or level out in the air. A nose pointing along the normal leaves no direction, so the
  // turn is skipped.
  const Vector3 ahead = Vec3::ProjectOnPlane(t.forward(), normal);
  if (glm::dot(ahead, ahead) > 1e-8f) {
    const Quaternion target = Quat::LookRotation(ahead, normal);
    rigidBody->MoveRotation(Quat::Lerp(rigidBody->rotation(), target, Time::deltaTime() * 10.0f));
  }
  if (shipBody) {
    const float turn = input ? input->Turn : 0.0f;
    const Quaternion lean = t.rotation() * Quat::AngleAxis(MaxYawOnDrive * turn, Vec3::up);
    shipBody->SetRotation(Quat::Lerp(shipBody->rotation(), lean, Time::deltaTime() * 4.0f));
  }
}

void EnemyController::Propulsion() {
  const Transform& t = transform();
  const float throttle = input ? input->Acceleration : 0.0f;
  const float turn = input ? input->Turn : 0.0f;
  // With driveForce 17, drag 0.17 and top speed 100, full throttle at speed 50 gives 17 - 8.5 =
  // 8.5. Above 100 the factor 4 gives 17 - 68 = -51, which brakes the car. Reversing meets no
  // drag.
  const float thrust = driveForce * throttle -
                       drag * static_cast<float>(thresholdDrag) * Mathf::Clamp(speed, 0.0f, MaximumSpeed);
  rigidBody->AddForce(t.forward() * thrust + t.right() * (XDriveForceOnNormal * turn),
                      ForceMode::Acceleration);
  const float yawRate = rigidBody->angularVelocity().y;
  rigidBody->AddRelativeTorque(Vec3::up * (turn - yawRate * AngularVelocityDrag), ForceMode::VelocityChange);
  const Vector3 right = t.right();
  // The acceleration that cancels sideways speed within one step when MinDrift is 1: 2 m/s over
  // 0.02 s is 100. A MinDrift of 2 cancels half; zero would divide by zero.
  const float sideways = glm::dot(rigidBody->velocity(), right) / Time::fixedDeltaTime() / MinDrift;
  rigidBody->AddForce(-right * sideways, ForceMode::Acceleration);
}

void EnemyController::OnTriggerEnter(Collider& other) {
  if (!other.gameObject()->CompareTag("Node") || !path) return;
  if (path->PositionCanvas && !path->PositionCanvas->gameObject()->activeSelf())
    path->PositionCanvas->gameObject()->SetActive(true);
  // The signed count makes an empty list compare against -1, so it falls through to the end wall,
  // as the last node does.
  const int count = PM ? static_cast<int>(PM->Nodes.size()) : 0;
  if (path->CurrentNodeIndex < count - 1) {
    path->CurrentNodeIndex += 1;
    path->CurrentNode = PM->Nodes[path->CurrentNodeIndex];
  } else if (GM && GM->MyRace) {
    path->CurrentNode = GM->MyRace->EndWall;
  }
}

void EnemyController::OnCollisionEnter(const Collision& collision) {
  if (!GM || GM->ra.secondaryMissionType != SecondaryMissionType::DestroyOpponent) return;
  if (!CanTakeDamage || glm::length(collision.relativeVelocity) <= kRamSpeed) return;
  if (!collision.collider || !collision.collider->gameObject()->CompareTag("Player")) return;
  // Closed before the damage is dealt, so further contacts from the same crash do not count again.
  CanTakeDamage = false;
  damageTimer = damageTime;
  TakeDamage();
}

void EnemyController::TakeDamage() {
  Health -= 1.0f;
  if (Health > 0.0f) {
    // From 3 health the bar goes to 2/3, then 1/3; the third hit removes the car instead.
    if (HealthFiller && MaxHealth > 0.0f) HealthFiller->SetFillAmount(Health / MaxHealth);
  } else if (PM && path) {
    PM->DestroyEnemy(path->IndexInPM);
  }
}

// Uses the full velocity undoubled, so 50 m/s forward at a maximum of 100 gives 0.5 where
// SpeedPercentage holds 1.
float EnemyController::GetSpeedPercentage() const {
  if (!rigidBody || MaximumSpeed == 0.0f) return 0.0f;
  return glm::length(rigidBody->velocity()) / MaximumSpeed;
}

}  // namespace hl
