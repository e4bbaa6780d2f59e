/*
 * Drives the player's car as a body floating over the road. Each physics step first probes the
 * ground and applies hover and gravity, then, unless play is halted, adds thrust, steering, nitro
 * and drift from the player's input. Track triggers and collisions feed the same state from
 * outside the step: they switch drifting on and off, advance the node path, start stunts and end
 * the race. Scores, the nitro tank and the race's state live in the GameManager, while OnEnable
 * and Start fetch the collaborators, of which the missing ones are mostly skipped.
 */
#include "vehicles/CarController_QV.h"

#include "cameras/CarCameraScript.h"
#include "cameras/CinameticEvents_SO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "race/Node.h"
#include "race/PathController.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race/StuntTrigger.h"
#include "race/WrongTurnAlert.h"
#include "race_screens/GameplayUI.h"
#include "services/AudioManager_GP.h"
#include "vehicles/PlayerInput.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {

namespace {
// Seconds below speed 1 after which an arcade car counts as stuck.
constexpr float kStuckSeconds = 3.0f;
// Time runs slightly slow while the car is airborne, so jumps read as big.
constexpr float kAirTimeScale = 0.8f;
constexpr float kLandingCameraDip = -4.0f;
}  // namespace

float CarController_QV::TurnInput() const { return input ? input->Turn : 0.0f; }

// True only when GM exists, so code behind this test uses GM without a check of its own.
bool CarController_QV::MissionIs(SecondaryMissionType type) const {
  return GM && GM->ra.secondaryMissionType == type;
}

void CarController_QV::OnEnable() {
  GM = GameManager::Instance;
  WrongWay = GetComponent<WrongTurnAlert>();
  if (GM) GM->GetCarReference(this);
}

// Must run once, because it rescales driveForce in place. The copies in realAcceleration and
// realMaxSpeed are what EndNos goes back to, so they are taken after the division by 100 and
// before any boost; PlusAcclerationOnNos is added on that divided scale as well.
void CarController_QV::Start() {
  isLowQuality = globalManager && globalManager->Quality == QualitySetting::Low;
  CurrentDriftValue = MinDrift;
  realMaxSpeed = MaximumSpeed;
  driveForce = driveForce / 100.0f;
  realAcceleration = driveForce;
  rigidBody = GetComponent<Rigidbody>();
  input = GetComponent<PlayerInput>();
  Effects = GetComponent<VehicleAVFX>();
  path = GetComponent<PathController>();
  // Chosen so that full throttle and drag cancel at top speed. With driveForce 50 after the
  // division and MaximumSpeed 200, drag is 0.25: at speed 100 the thrust is 50 - 25 = 25, at 200
  // it is 50 - 50 = 0.
  drag = MaximumSpeed != 0.0f ? driveForce / MaximumSpeed : 0.0f;
  SpeedParticleLimit = 0.8f * MaximumSpeed;
  const bool arcade =
      globalManager && globalManager->CurrentMode && globalManager->CurrentMode->Type == ModeType::Arcade;
  // Without a global manager or a current mode the car counts as a stunt car: manual control and
  // no stuck check.
  isStuntMode = !arcade;
  if (input) input->_controllerType = arcade ? ControllerType::Auto : ControllerType::Manual;
}

// Hover comes first because it sets isOnGround, which decides whether the car may push, and
// because it must also run while play is halted, or the waiting car would sink. In the air
// Propulsion is skipped whole, so there is no thrust, drag, turning torque or side grip until the
// car lands.
void CarController_QV::FixedUpdate() {
  if (!rigidBody) return;
  Hover();
  // Twice the forward part of the velocity, so a body moving forward at 50 has speed 100; it is
  // negative in reverse. MaximumSpeed, the stunt thresholds and the wall limit of 40 are compared
  // on this doubled scale.
  speed = 2.0f * glm::dot(rigidBody->velocity(), transform().forward());
  if (GM && GM->IsGamePlayHalted) return;
  SpeedPercentage = MaximumSpeed != 0.0f ? speed / MaximumSpeed : 0.0f;
  // Above top speed without nitro the drag is four times as strong, which brings the car down
  // quickly when a boost ends. While nitro burns it stays single.
  thresholdDrag = (SpeedPercentage > 1.0f && !isNosEnabled) ? 4 : 1;
  if (isOnGround) Propulsion();
  SteerWheels();
  if (!isOnGround && CarBody)
    CarBody->SetLocalRotation(Quat::Lerp(CarBody->localRotation(), Quat::identity, Time::deltaTime() * 4.0f));
  NosGauge();
  if (input && input->isDriftEnabled && input->IsSteering)
    DriftStep();
  else
    CancelDrift();
  if (!isStuntMode) StuckCheck();
  if (!isLowQuality) SpeedLines();
}

// --- Hover -------------------------------------------------------------------------------------------------

void CarController_QV::Hover() {
  Transform& t = transform();
  RaycastHit hit;
  // The ray follows the car's own down, not the world's, so the road is still found on a wall or
  // upside down in a loop. Trigger volumes are ignored; otherwise nodes and check points would
  // count as ground.
  isOnGround = Physics::Raycast(t.position(), -t.up(), hit, maxGroundDist, whatIsGround,
                                QueryTriggerInteraction::Ignore);
  Vector3 gravity;
  if (isOnGround) {
    if (InAir) Land();
    const float d = hit.distance;
    // Stored for AlignToGround, which runs later in the same step; in the air world up takes its
    // place, and that is what levels the car.
    groundNormal = Vec3::Normalized(hit.normal);
    const float h = hoverPID.Seek(hoverHeight, d);
    rigidBody->AddForce(groundNormal * hoverForce * h, ForceMode::Acceleration);
    // Pulls harder the higher the car floats, so crests and dips do not throw it off the road.
    gravity = -groundNormal * hoverGravity * d;
  } else {
    if (!InAir) TakeOff();
    if (GM) GM->SingleAirTime += Time::deltaTime();
    groundNormal = Vec3::up;
    gravity = Vec3::down * fallGravity;
  }
  rigidBody->AddForce(gravity, ForceMode::Acceleration);
  AlignToGround();
  BodyRoll();
}

// Runs once per landing, guarded by InAir. The time of this jump moves into the total and its
// counter is cleared, so the next jump starts from 0; normal time returns here after TakeOff
// slowed it.
void CarController_QV::Land() {
  InAir = false;
  if (GM) {
    GM->TotalAirTime += GM->SingleAirTime;
    GM->SingleAirTime = 0.0f;
    if (GM->_camera_Parent) GM->_camera_Parent->ShockDisY = kLandingCameraDip;
  }
  if (Effects) Effects->PlayLandingEffect();
  Time::SetTimeScale(1.0f);
}

void CarController_QV::TakeOff() {
  InAir = true;
  if (MissionIs(SecondaryMissionType::RampJumps)) GM->AddSecondaryMissionProgress(1.0f);
  if (GM) {
    GM->TotalAirTime += GM->SingleAirTime;
    GM->SingleAirTime = 0.0f;
  }
  Time::SetTimeScale(kAirTimeScale);
  if (Effects) Effects->InAirSounds();
}

// The body is turned, not torqued, onto the ground's plane: the car follows banked curves and loops at once
// and levels itself in the air, without the solver fighting the hover force.
void CarController_QV::AlignToGround() {
  const Vector3 ahead = Vec3::ProjectOnPlane(transform().forward(), groundNormal);
  // When the nose points straight along the ground normal the projection vanishes and gives no
  // direction to look in, so the car keeps its rotation for this step.
  if (glm::dot(ahead, ahead) < 1e-8f) return;
  const Quaternion target = Quat::LookRotation(ahead, groundNormal);
  rigidBody->MoveRotation(Quat::Lerp(rigidBody->rotation(), target, Time::deltaTime() * 10.0f));
}

// Leans only the visible body, by Current_Yaw times the turn input on top of the car's rotation;
// the rigid body is untouched, so the lean does not alter the driving.
void CarController_QV::BodyRoll() {
  if (!CarBody) return;
  const Quaternion target =
      transform().rotation() * Quat::AngleAxis(Current_Yaw * TurnInput(), Vec3::forward);
  CarBody->SetRotation(Quat::Lerp(CarBody->rotation(), target, Time::deltaTime() * Current_Yaw_Speed));
}

// --- Driving -----------------------------------------------------------------------------------------------

void CarController_QV::Propulsion() {
  const Transform& t = transform();
  const float throttle = input ? input->Acceleration : 0.0f;
  // Reversing is not opposed by drag: the clamp floors at 0.
  const float thrust = driveForce * throttle -
                       drag * static_cast<float>(thresholdDrag) * Mathf::Clamp(speed, 0.0f, MaximumSpeed);
  rigidBody->AddForce(t.forward() * thrust, ForceMode::Acceleration);

  const float damping = (input && input->isDriftEnabled) ? 1.25f : 2.0f;
  // The spin about the car's own up, which is what the torque turns: on flat ground that is the world's
  // vertical, but on a wall or upside down in a loop the world's vertical share is small or reversed, and
  // damping by it would leave the spin unchecked or feed it until the car whirls round.
  const float yawRate = glm::dot(rigidBody->angularVelocity(), t.up());
  // The spin settles where the two terms cancel, at TurnInput divided by damping. For a turn input
  // of 1 that is 1 / 2 = 0.5 normally and 1 / 1.25 = 0.8 with drifting enabled, so the car turns
  // in more sharply there.
  rigidBody->AddRelativeTorque(Vec3::up * (TurnInput() - yawRate * damping), ForceMode::VelocityChange);

  const Vector3 right = t.right();
  // Grip as an acceleration that removes 1 / CurrentDriftValue of the sideways velocity in one
  // step. With 4 sideways, a 0.02 s step and a value of 10 it is 4 / 0.02 / 10 = 20, which takes
  // off 0.4. A value of 1 would stop the slide at once; larger ones let the car slide further, and
  // 0 is not allowed.
  const float sideways = glm::dot(rigidBody->velocity(), right) / Time::fixedDeltaTime() / CurrentDriftValue;
  rigidBody->AddForce(-right * sideways, ForceMode::Acceleration);
}

void CarController_QV::SteerWheels() {
  const Quaternion steer = Quat::AngleAxis(TurnInput() * MaxWheelRotation, Vec3::up);
  if (FrontLeftWheel) FrontLeftWheel->SetLocalRotation(steer);
  if (FrontRightWheel) FrontRightWheel->SetLocalRotation(steer);
}

// Adds to the current drift's score on each step, 0.2 at speed 100, while the grip value eases
// towards MaxDrift.
void CarController_QV::DriftStep() {
  if (GM) GM->SingleDrift += speed / 500.0f;
  if (CurrentDriftValue != MaxDrift)
    CurrentDriftValue = Mathf::Lerp(CurrentDriftValue, MaxDrift,
                                    Time::deltaTime() * static_cast<float>(StateChangeSmoothness));
}

// Banks the drift's score on the first call after a slide, then eases the grip back over the
// following steps. Later calls add 0, since SingleDrift is already cleared, and at MinDrift there
// is nothing left to do.
void CarController_QV::CancelDrift() {
  if (CurrentDriftValue == MinDrift) return;
  if (GM) {
    GM->TotalDrift += GM->SingleDrift;
    GM->SingleDrift = 0.0f;
  }
  CurrentDriftValue =
      Mathf::Lerp(CurrentDriftValue, MinDrift, Time::deltaTime() * static_cast<float>(StateChangeSmoothness));
  // The lerp only closes in on MinDrift; snap the last hair so that full grip comes back for good.
  if (Mathf::Approximately(CurrentDriftValue, MinDrift)) CurrentDriftValue = MinDrift;
}

// Reached only while play is not halted, so waiting at the start does not count. Reversing does,
// because its speed is below 1. The timer is cleared before the respawn, which gives the car
// another full three seconds to get moving.
void CarController_QV::StuckCheck() {
  if (speed >= 1.0f) {
    respawn_waitTime = 0.0f;
    return;
  }
  respawn_waitTime += Time::deltaTime();
  if (respawn_waitTime > kStuckSeconds) {
    respawn_waitTime = 0.0f;
    if (WrongWay) WrongWay->RespawnCar();
  }
}

// IsSpeed remembers the last state, so the emission is switched only when the limit is crossed.
// The limit is 80% of the unboosted top speed, 160 for a car with 200, and nitro does not raise
// it.
void CarController_QV::SpeedLines() {
  ParticleSystem* lines = GM ? GM->speedParticles : nullptr;
  if (speed > SpeedParticleLimit && !IsSpeed) {
    IsSpeed = true;
    if (lines) lines->emission.enabled = true;
  } else if (speed <= SpeedParticleLimit && IsSpeed) {
    IsSpeed = false;
    if (lines) lines->emission.enabled = false;
  }
}

// --- Nitro -------------------------------------------------------------------------------------------------

void CarController_QV::NosGauge() {
  if (!GM) return;
  CurrentNos = GM->Nitrous;
  if (isNosEnabled) {
    if (GM->Nitrous > 0.0f)
      CurrentNos = GM->Nitrous - NosConsumingValue * static_cast<float>(NosMultiply);
    else
      EndNos();
  }
  // Tested again rather than as an else, so the tank can begin to refill in the same step in which
  // EndNos ran. Being in a drift zone is enough; steering is not required.
  if (!isNosEnabled && GM->Nitrous < 1.0f && input && input->isDriftEnabled)
    CurrentNos = GM->Nitrous + NosAdditionValue;
  CurrentNos = Mathf::Clamp01(CurrentNos);
  if (Nos_Filler) Nos_Filler->SetFillAmount(CurrentNos);
  if (GM->Gameplay_obj && GM->Gameplay_obj->Nos_Filler2)
    GM->Gameplay_obj->Nos_Filler2->SetFillAmount(CurrentNos);
  GM->Nitrous = CurrentNos;
}

// Each call climbs one stage: the first starts the boost, a second while it burns doubles it, and
// further ones do nothing. The bonuses add up, so with MaximumSpeed 200 and PlusSpeedOnNos 40 the
// top speed goes to 240, then 280.
void CarController_QV::StartNos() {
  CarCameraScript* rig = GM ? GM->_camera_Parent : nullptr;
  if (NosMultiply == 0) {
    if (Effects) Effects->EnableNOSEffect();
    isNosEnabled = true;
    driveForce += PlusAcclerationOnNos;
    MaximumSpeed += PlusSpeedOnNos;
    NosMultiply = 1;
    if (rig) rig->SetNOSDistance(1.0f, 7.0f, 0.7f, 3.0f);
  } else if (NosMultiply == 1) {
    if (Nos_Filler && GM) Nos_Filler->color = GM->Noscolor2;
    driveForce += PlusAcclerationOnNos;
    MaximumSpeed += PlusSpeedOnNos;
    isNosEnabled = true;
    if (Effects) Effects->Enable_Doule_NOSEffect();
    NosMultiply = 2;
    if (rig) rig->SetNOSDistance(2.0f, 7.0f, 0.5f, 3.0f);
  }
}

void CarController_QV::EndNos() {
  if (!isNosEnabled) return;
  NosMultiply = 0;
  isNosEnabled = false;
  // Restored from the saved values, not subtracted, so one path undoes either stage and no
  // rounding builds up over many boosts.
  driveForce = realAcceleration;
  MaximumSpeed = realMaxSpeed;
  if (Nos_Filler && GM) Nos_Filler->color = GM->Noscolor1;
  if (Effects) Effects->DisableNOSEffect();
}

// --- Small operations --------------------------------------------------------------------------------------

void CarController_QV::OpenFailCam() {
  if (!FailCam || !GM || !GM->_camera_Parent) return;
  Transform& rig = GM->_camera_Parent->transform();
  rig.SetParent(FailCam, false);
  rig.SetLocalPosition(Vec3::zero);
  rig.SetLocalRotation(Quat::identity);
  FailCam->gameObject()->SetActive(true);
}

void CarController_QV::ResetWheelsRotation() {
  if (FrontLeftWheel) FrontLeftWheel->SetLocalRotation(Quat::identity);
  if (FrontRightWheel) FrontRightWheel->SetLocalRotation(Quat::identity);
}

void CarController_QV::Start_GearNOS() {
  if (Effects) Effects->ChangeGearSound();
}

float CarController_QV::GetSpeedPercentage() const {
  if (!rigidBody || MaximumSpeed == 0.0f) return 0.0f;
  return glm::length(rigidBody->velocity()) / MaximumSpeed;
}

// Goes back to the splash scene, so the start-up steps run again before the menu.
void CarController_QV::Restart() { SceneManager::LoadSceneAsync(static_cast<int>(GameScenes::Splash)); }

CarController_QV::StartLineState CarController_QV::SaveStartLine() const {
  StartLineState s;
  if (rigidBody) {
    s.position = rigidBody->position();
    s.rotation = rigidBody->rotation();
    s.velocity = rigidBody->velocity();
    s.angularVelocity = rigidBody->angularVelocity();
  }
  // The hover controller is saved with the pose, so a restored car carries on with the hover state
  // it had at the line and not with that of its last drive.
  s.hover = hoverPID;
  if (CarBody) s.bodyRotation = CarBody->localRotation();
  return s;
}

void CarController_QV::RestoreStartLine(const StartLineState& s) {
  if (rigidBody) {
    rigidBody->SetPosition(s.position);
    rigidBody->SetRotation(s.rotation);
    rigidBody->SetVelocity(s.velocity);
    rigidBody->SetAngularVelocity(s.angularVelocity);
  }
  // The transform is set along with the rigid body, so code that reads it before the next physics
  // step already sees the start pose.
  transform().SetPositionAndRotation(s.position, s.rotation);
  hoverPID = s.hover;
  if (CarBody) CarBody->SetLocalRotation(s.bodyRotation);
}

// --- Track triggers, stunts and contacts -------------------------------------------------------------------

void CarController_QV::OnTriggerEnter(Collider& other) {
  GameObject& obj = *other.gameObject();
  if (obj.CompareTag("Node")) {
    PassNode(obj);
  } else if (obj.CompareTag("Finish")) {
    if (!GM || !GM->IsGameFailed) {
      const bool mustWin = GM && GM->MyRace && GM->MyRace->winFactor == WinFactor::FinishingFirst;
      // Despite the name of the win factor, the first three places pass: position 3 goes on to
      // ReachFinish, position 4 fails the race. A race that has already failed ignores the finish
      // altogether.
      if (mustWin && GM->positionmanager && GM->positionmanager->PlayerPosition >= 4) {
        GM->FailGame();
        return;
      }
      ReachFinish();
    }
  } else if (obj.CompareTag("CheckPoint")) {
    other.SetEnabled(false);  // each check point counts once
    if (GM) {
      GM->CheckPointReached();
      if (GM->Audio) GM->Audio->PlayCheckpointSound();
    }
  }
  if (obj.CompareTag("RainTrigger") && GM) GM->RainTriggered();
  if (obj.CompareTag("DriftStart")) {
    if (input) input->isDriftEnabled = true;
    if (Effects) Effects->ToggleDriftSound(true);
  } else if (obj.CompareTag("DriftEnd")) {
    if (input) input->isDriftEnabled = false;
    if (Effects) Effects->ToggleDriftSound(false);
    if (input) input->EndDrift();
  }
  if (obj.CompareTag("Revive") && WrongWay) WrongWay->RespawnCar();
}

// Advances the path only when the touched node is the one expected next; any other node merely
// becomes the wrong-way reference. Touching node 4 of 10 while CurrentNodeIndex is 4 makes
// Nodes[4] the respawn point, unless it is marked NotForRespawn, and Nodes[5] the new target.
void CarController_QV::PassNode(GameObject& nodeObject) {
  if (WrongWay) WrongWay->PointForWrongway = &nodeObject.transform();
  Node* node = nodeObject.GetComponent<Node>();
  if (!node || !path || node->index != path->CurrentNodeIndex || node->UserPassed) return;
  const std::vector<Transform*>* nodes = (GM && GM->positionmanager) ? &GM->positionmanager->Nodes : nullptr;
  const int count = nodes ? static_cast<int>(nodes->size()) : 0;
  if (node->index < count - 1) {
    node->UserPassed = true;
    // Must come before the index moves on, or the car would respawn at a node it has not reached.
    if (WrongWay && !node->NotForRespawn) WrongWay->PointForRespawn = (*nodes)[path->CurrentNodeIndex];
    path->CurrentNodeIndex += 1;
    path->CurrentNode = (*nodes)[path->CurrentNodeIndex];
    // After the last node the index stays put and the end wall becomes the target.
    if (WrongWay) WrongWay->PointForWrongway = path->CurrentNode;
  } else if (GM && GM->MyRace) {
    path->CurrentNode = GM->MyRace->EndWall;
  }
}

// Switches off the wrong-way check and the path first, so neither reacts while the finish plays
// out, and hides the pause, restart and camera buttons before the delayed ending starts.
void CarController_QV::ReachFinish() {
  if (Effects) Effects->DisableNOSEffect();
  if (WrongWay) WrongWay->SetEnabled(false);
  if (path) path->SetEnabled(false);
  if (GM) {
    if (GM->Audio) GM->Audio->PlayFinishSound();
    if (GameplayUI* hud = GM->Gameplay_obj) {
      if (hud->PauseBtn) hud->PauseBtn->gameObject()->SetActive(false);
      if (hud->QuickRestartBtn) hud->QuickRestartBtn->gameObject()->SetActive(false);
      if (hud->CamBtn) hud->CamBtn->gameObject()->SetActive(false);
    }
  }
  StartCoroutine(Delay_in_Cinematics());
}

Routine CarController_QV::Delay_in_Cinematics() {
  if (cinameticEvents) cinameticEvents->OnRaiseCinematicCamera_Event();
  co_await Wait(0.1f);
  // isCompleted lets the finish be reported once, even if this routine is started again. An open
  // drift is closed beforehand, so its score is in TotalDrift when FinishLineReached runs.
  if (GM && !GM->isCompleted) {
    if (input && input->isDriftEnabled) {
      input->isDriftEnabled = false;
      CancelDrift();
    }
    GM->isCompleted = true;
    GM->FinishLineReached();
  }
  // Real time, so a changed time scale does not stretch the wait before the car is put away.
  co_await WaitReal(1.0f);
  if (GM) GM->UnloadPreviousCar();
  gameObject()->SetActive(false);
}

// The stunt starts as the car leaves the ramp's trigger, with the speed it has at that moment.
void CarController_QV::OnTriggerExit(Collider& other) {
  if (!other.gameObject()->CompareTag("JumpStunt")) return;
  if (StuntTrigger* ramp = other.gameObject()->GetComponent<StuntTrigger>()) StartStunt(*ramp);
}

void CarController_QV::StartStunt(StuntTrigger& ramp) {
  ST = &ramp;
  if (speed < static_cast<float>(ramp.SpeedThreshold)) return;
  stuntDirection = Random::Range(0, 2) == 0 ? 1 : -1;
  if (GM) GM->TotalStunts += 1;
  XRot = YRot = ZRot = 0.0f;
  stuntaxis = Random::Range(1, 4);
  const float turns = static_cast<float>(ramp.StuntSpeed * stuntDirection);
  // A slight tilt on a second axis, 1.5% of the main turn. With StuntSpeed 2 and direction 1 the
  // body turns 2 * 360 = 720 degrees and tilts 0.03 * 360 = 10.8.
  const float wobble = static_cast<float>(ramp.StuntSpeed) * 0.015f * static_cast<float>(stuntDirection);
  if (stuntaxis == 1) {
    XRot = turns;
    ZRot = wobble;
  } else if (stuntaxis == 2) {
    YRot = turns;
    ZRot = wobble;
  } else {
    ZRot = turns;
    XRot = wobble;
  }
  ramp.OnStuntTrigger();
  const float span = MaximumSpeed - static_cast<float>(ramp.SpeedThreshold);
  // Faster take-offs spin for longer. With a threshold of 100, MaximumSpeed 200 and speed 150 the
  // share is 0.5, so times of 1 and 2 s give 1.5 s. A span of 0 falls back to Min_StuntTime.
  const float share = span != 0.0f ? (speed - static_cast<float>(ramp.SpeedThreshold)) / span : 0.0f;
  const float duration = ramp.Min_StuntTime + (ramp.Max_StuntTime - ramp.Min_StuntTime) * share;
  if (CarBody)
    Tweens::Rotate(*CarBody, Vector3(XRot, YRot, ZRot) * 360.0f, duration, RotateMode::WorldAxisAdd)
        .SetEase(timeSpeedCurve);
}

void CarController_QV::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  const bool wall = other->CompareTag("Wall");
  if (wall) {
    if (speed > 40.0f) {
      if (rigidBody) {
        Vector3 spin = rigidBody->angularVelocity();
        // Drops the spin about the world's vertical, so a hard hit does not leave the car whirling
        // off the wall.
        spin.y = 0.0f;
        rigidBody->SetAngularVelocity(spin);
      }
      if (input) input->EndDrift();
      if (!isLowQuality && Effects && Effects->Spark && collision.contactCount > 0) {
        Effects->Spark->transform().SetPosition(collision.GetContact(0).point);
        Effects->Spark->Play();
      }
      if (Effects) Effects->PlayLargeHitSound();
    } else if (!isLowQuality && Effects && Effects->Spark) {
      Effects->Spark->Stop();
    }
  }
  if (wall || other->CompareTag("Opponent")) {
    if (Effects) Effects->PlayLargeHitSound();
    return;
  }
  if (Effects) Effects->PlaySmallHitSound();
  // Whatever is neither wall nor opponent counts as a hurdle here, until the mission is complete.
  if (MissionIs(SecondaryMissionType::DestroyHurdle) && !GM->isSecondaryMissionComplete)
    GM->AddSecondaryMissionProgress(1.0f);
}

void CarController_QV::OnCollisionExit(const Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Wall") && Effects && Effects->Spark)
    Effects->Spark->Stop();
}

}  // namespace hl
