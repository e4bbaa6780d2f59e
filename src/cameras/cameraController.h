#pragma once
// A four-position chase camera for the car tagged "Player", aimed at the car's child named "focus". Tab
// steps through the positions: three trailing ones (near, mid, far), and a driver's-eye view taken from
// `driverPoint` when the car has a driver.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"

namespace hl {

class Camera;
class GameObject;
class Transform;

class cameraController : public Component {
 public:
  // x: how far behind the focus, y: how far above it, along the focus's own axes.
  std::array<Vector2, 4> positions{{{2.0f, 0.0f}, {7.5f, 0.5f}, {8.9f, 1.2f}, {8.4f, 1.6f}}};
  int index = 1;
  float fieldOfView = 68.0f;
  float smoothTime = 0.5f;
  float smoothTimemin = 0.5f;
  float max = 0.9f;
  float temp = 10.0f;  // field-of-view easing rate
  bool hasDriver = false;
  Transform* driverPoint = nullptr;

  static constexpr int kDriverView = 3;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  bool FindFocus();
  float PlayerSpeed() const;

  Camera* cam = nullptr;
  Ref<GameObject> player;
  Transform* focus = nullptr;
};

}  // namespace hl
