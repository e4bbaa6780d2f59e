// Stand-in bodies for the car classes the race calls, so the race tests link while the cars are written on
// their own branch. Each block compiles only while its class has no source of its own in src/vehicles/, and
// disappears by itself once that source lands (rebuild from a clean build folder after the merge). The
// stand-ins do the least the race relies on: the car registers itself with the race controller when enabled
// and the controls keep the buttons pressed on them.
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PathAutopilot.h"
#include "vehicles/PlayerInput.h"

namespace hl {

#if !__has_include("vehicles/CarController_QV.cpp")
void CarController_QV::OnEnable() {
  GM = GameManager::Instance;
  if (GM) GM->GetCarReference(this);
}
void CarController_QV::Start() {}
void CarController_QV::FixedUpdate() {}
void CarController_QV::OnTriggerEnter(Collider&) {}
void CarController_QV::OnTriggerExit(Collider&) {}
void CarController_QV::OnCollisionEnter(const Collision&) {}
void CarController_QV::OnCollisionExit(const Collision&) {}
void CarController_QV::ResetWheelsRotation() {}
void CarController_QV::OpenFailCam() {}
#endif

#if !__has_include("vehicles/PlayerInput.cpp")
void PlayerInput::OnEnable() {}
void PlayerInput::Start() {}
void PlayerInput::Update() {}
void PlayerInput::StartBrake(bool flag) { Down = flag; }
void PlayerInput::Start_NOS() {}
#endif

#if !__has_include("vehicles/PathAutopilot.cpp")
void PathAutopilot::Start() {}
void PathAutopilot::Update() {}
#endif

}  // namespace hl
