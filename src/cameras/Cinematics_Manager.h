#pragma once
// The cut-scene framework's hub: it lends the player car's body and wheels to the cut-scene rigs, moves the
// rig's car mount onto the dolly that travels the cut-scene track, and ends the cut scene for the HUD.
// Races start through the start sequence; cut scenes are an optional extra a scene may carry.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class GameManager;
class GameObject;
class Transform;

class Cinematics_Manager : public Component {
 public:
  inline static Cinematics_Manager* Instance = nullptr;

  Transform* carBody = nullptr;         // the cut-scene car model's body
  Transform* carWheelParent = nullptr;  // and its wheel parent
  Transform* CarParent = nullptr;
  GameObject* mainCarBody = nullptr;
  Transform* mainCarBody_pivot = nullptr;
  GameObject* mainCarWheel = nullptr;
  Transform* mainCarWheel_pivot = nullptr;
  Transform* DC_CarParent = nullptr;  // the mount that travels along the cut-scene track
  std::vector<Vector3> v_cam_pos;
  std::vector<Quaternion> v_cam_rot;
  bool isTest = false;  // run without a race
  GameObject* MainCameraGame = nullptr;
  GameManager* GM = nullptr;  // GameManager::Instance when not set

  void SetDolyCartChild();
  void StopWheel();
  void lateCall();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  GameManager* Manager() const;
};

}  // namespace hl
