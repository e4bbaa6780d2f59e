// Temporary, for the test program's link only: the track objects the track builder attaches are written on
// the race branch, and their bodies are not on this one yet. Each block compiles only while the real source
// is missing, so a merge that brings it links the tests against the real one; delete this file once all of
// them have landed. (RaceManager_QV's stand-in lives with the vehicles tests.)
#if !__has_include("race/DynamicsEventGenerator.cpp")
#include "race/DynamicsEventGenerator.h"
namespace hl {
void DynamicsEventGenerator::OnTriggerEnter(Collider&) {}
void DynamicsEventGenerator::OnDestroy() {}
}  // namespace hl
#endif

#if !__has_include("race/MRStuntTriger.cpp")
#include "race/MRStuntTriger.h"
namespace hl {
void MRStuntTriger::OnStuntTrigger() {}
void MRStuntTriger::Update() {}
}  // namespace hl
#endif

#if !__has_include("race/NitroScript.cpp")
#include "race/NitroScript.h"
namespace hl {
void NitroScript::OnTriggerEnter(Collider&) {}
void NitroScript::OnTriggerStay(Collider&) {}
}  // namespace hl
#endif

#if !__has_include("race/PhysicalObjectHandler.cpp")
#include "race/PhysicalObjectHandler.h"
namespace hl {
void PhysicalObjectHandler::OnTriggerEnter(Collider&) {}
void PhysicalObjectHandler::OnTriggerStay(Collider&) {}
void PhysicalObjectHandler::OnTriggerExit(Collider&) {}
}  // namespace hl
#endif

#if !__has_include("race/Pickable.cpp")
#include "race/Pickable.h"
namespace hl {
void Pickable::OnTriggerEnter(Collider&) {}
}  // namespace hl
#endif

#if !__has_include("race/TargetBoardBreakable.cpp")
#include "race/TargetBoardBreakable.h"
namespace hl {
void TargetBoardBreakable::OnHit(GameObject*) {}
void TargetBoardBreakable::OnTriggerEnter(Collider&) {}
}  // namespace hl
#endif
