#pragma once
// The finish cinematic: when the player's car crosses the finish line it raises the shared cinematic event,
// and this camera takes over from the race camera, celebrates, slows the game to half speed and flies along
// its path of points while keeping the car in view.
//
// The rig is carried to the car's pose when the flight starts, so one authored path around the car serves
// every track's finish line.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/tween/TweenTypes.h"

namespace hl {

class Camera;
class CinameticEvents_SO;
class GameManager;
class GameObject;
class Transform;

struct CameraPath {
  Transform* pathPoint = nullptr;
  float pathCarve = 0.0f;  // the authored curve handle of the point; the flight runs at constant speed
};

class CinematicCamera : public Component {
 public:
  CinameticEvents_SO* cinameticEvents = nullptr;
  GameObject* FinishParticles = nullptr;
  Transform* slomoCamera = nullptr;
  Camera* Cam = nullptr;
  std::vector<CameraPath> cameraPaths;
  std::vector<Vector3> CamerapathVect;
  PathType pathType = PathType::CatmullRom;
  PathMode pathMode = PathMode::Full3D;
  float CameraMoveTime = 4.0f;
  GameManager* GM = nullptr;  // GameManager::Instance when not set

  void SetUP();
  void DOCamerapath();

  bool Flying() const { return flying; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  GameManager* Manager() const;
  void MountOnCar();
  bool flying = false;
  Vector3 lookAt{0.0f};
};

}  // namespace hl
