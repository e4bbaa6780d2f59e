#pragma once
// One per wheel anchor of the player's car. Every physics step it spins the wheel mounted on the anchor with
// the car's speed and, while the player steers through a drift zone, lays a skid-mark strip under the wheel.
// A strip ends whenever the drift does, the car slows to a crawl or the ground drops out of reach, so the
// next drift starts a strip of its own instead of joining the last one across the track.
#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace hl {

class CarController_QV;
class PlayerInput;
class Rigidbody;
class SkidMarks;
class Transform;

class WheellRotator : public Component {
 public:
  static constexpr float kGroundRayLength = 5.0f;
  static constexpr float kMinMarkSpeed = 1.0f;  // velocity magnitude

  // Found on the car at start when not set.
  PlayerInput* input = nullptr;
  CarController_QV* VehicleController = nullptr;
  SkidMarks* skidmarks = nullptr;  // the race's renderer (GameManager::SkidmarksManager)
  Rigidbody* rigidBody = nullptr;
  // The wheel to spin; none: the wheel mounted on this anchor (its first child), if any.
  Transform* wheel = nullptr;

  float SkidmarkIntensity = 0.6f;
  int lastSkidmark = -1;  // -1: the next mark starts a new strip
  RaycastHit hit;         // the last ground under the wheel
  bool AllowSkidMarks = true;

  void Start() override;
  void FixedUpdate() override;

 private:
  void Spin();
  void LaySkidMark();
};

}  // namespace hl
