#include "vehicles/PlayerInput.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "race/GameManager.h"
#include "race_screens/GameplayUI.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {

namespace {
// A pedal pushing against the car's motion faster than this shows a braking slide.
constexpr float kSlideSpeed = 15.0f;
// Inside this band a released steering snaps back to straight ahead.
constexpr float kTurnSnap = 0.15f;
}  // namespace

void PlayerInput::OnEnable() {
  Controller = GetComponent<CarController_QV>();
  effects = GetComponent<VehicleAVFX>();
  _accelerationMultiplier = 1.0f;
}

void PlayerInput::Start() {
  firstAccelerate = false;
  if (GameManager::Instance) GameManager::Instance->Input = this;
  IsReverse = Down = Up = Left = Right = false;
}

void PlayerInput::Update() {
  if (Input::GetKeyDown(KeyCode::N) && Controller) Controller->StartNos();
  Acceleration = _accelerationMultiplier;
  const float speed = Controller ? Controller->speed : 0.0f;
  if (_controllerType == ControllerType::Auto)
    AutoStep(speed);
  else
    ManualStep(speed);
  SteeringStep();
}

// The value chosen here becomes Acceleration at the start of the next frame: the Auto throttle lags a frame.
void PlayerInput::AutoStep(float speed) {
  const bool brake = Down || Input::GetKey(KeyCode::DownArrow);
  if (brake) {
    if (speed > 1.0f) {
      _accelerationMultiplier = -2.0f;
    } else {
      Rev_timer += Time::deltaTime();
      if (Rev_timer > MaxReverseTime) {
        IsReverse = true;
        _accelerationMultiplier = -1.0f;
      } else {
        // Creeps forward while the brake is held at a standstill, until it decides to reverse.
        _accelerationMultiplier = IsReverse ? -1.0f : 0.01f;
      }
    }
    SlideCheck(speed > kSlideSpeed);
  } else {
    Rev_timer = 0.0f;
    if (speed < -1.0f) {
      _accelerationMultiplier = 2.0f;
    } else {
      For_timer += Time::deltaTime();
      if (For_timer > MaxReverseTime) {
        IsReverse = false;
        _accelerationMultiplier = 1.0f;
      } else {
        _accelerationMultiplier = IsReverse ? -0.01f : 1.0f;
      }
    }
    SlideCheck(speed < -kSlideSpeed);
  }
}

void PlayerInput::ManualStep(float speed) {
  const bool accelerator = Up || Input::GetKey(KeyCode::UpArrow);
  const bool brake = Down || Input::GetKey(KeyCode::DownArrow);
  if (accelerator) {
    if (!firstAccelerate) {
      firstAccelerate = true;
      GameManager* gm = GameManager::Instance;
      if (gm && gm->Gameplay_obj) gm->Gameplay_obj->StartAccelerating();
    }
    _acceleration = 1.0f;
    SlideCheck(speed < -kSlideSpeed);
  } else if (brake) {
    _acceleration = -1.0f;
    SlideCheck(speed > kSlideSpeed);
  } else if (Controller && Controller->isNosEnabled) {
    _acceleration = 1.0f;  // a burning nitro keeps pulling
  } else if (speed > 1.0f) {
    _acceleration = -1.0f;  // letting go of the accelerator brakes the car
  } else if (speed < -1.0f) {
    _acceleration = 1.0f;
  } else {
    _acceleration = 0.0f;
  }
  _acceleration = Mathf::Clamp(_acceleration, -1.0f, 1.0f);
  Acceleration = _acceleration * AccelerationMultiplier;
}

// Per rendered frame and not scaled by time, as the buttons' feel was tuned.
void PlayerInput::SteeringStep() {
  const float buildUp = Turn_Sensitivity_Stable / 100.0f;
  const float giveBack = Turn_Gravity_Stable / 100.0f;
  if (Left || Input::GetKey(KeyCode::LeftArrow)) {
    IsSteering = true;
    if (_turn > 0.0f)
      _turn -= giveBack;
    else if (_turn > -1.0f)
      _turn -= buildUp;
  } else if (Right || Input::GetKey(KeyCode::RightArrow)) {
    IsSteering = true;
    if (_turn < 0.0f)
      _turn += giveBack;
    else if (_turn < 1.0f)
      _turn += buildUp;
  } else {
    IsSteering = false;
    EndDrift();
    if (_turn > kTurnSnap)
      _turn -= giveBack;
    else if (_turn < -kTurnSnap)
      _turn += giveBack;
    else
      _turn = 0.0f;
  }
  Turn = _turn * TurnAngleMultiplier;
}

void PlayerInput::SlideCheck(bool condition) {
  if (condition && Controller && Controller->isOnGround) {
    if (effects) effects->ToggleDriftSound(true);
    StartDrift();
  } else {
    if (effects) effects->ToggleDriftSound(false);
    EndDrift();
  }
}

void PlayerInput::StartBrake(bool flag) {
  Down = flag;
  if (effects && effects->BrakeLight)
    effects->BrakeLight->color = flag ? effects->brakeColor : effects->NoBrakeColor;
}

void PlayerInput::Start_NOS() {
  if (Controller) Controller->StartNos();
}

void PlayerInput::StartDrift() {
  if (Controller && Controller->isOnGround && effects) effects->ToggleTireBurnoutEffect(true);
}

void PlayerInput::EndDrift() {
  if (effects) effects->ToggleTireBurnoutEffect(false);
}

void PlayerInput::ResetInputs() { Left = Right = Up = Down = false; }

void PlayerInput::Toogleft(bool flag) { Left = flag; }
void PlayerInput::ToogleRight(bool flag) { Right = flag; }
void PlayerInput::ToogleUp(bool flag) { Up = flag; }

}  // namespace hl
