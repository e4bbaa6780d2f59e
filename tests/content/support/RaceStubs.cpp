// Temporary, for the test program's link only: the race and vehicle components the track builder attaches
// are written on other branches, and their bodies are not on this one yet. Delete this file as soon as a
// merge of main brings their real definitions.
#include "race/DynamicsEventGenerator.h"
#include "race/MRStuntTriger.h"
#include "race/NitroScript.h"
#include "race/PhysicalObjectHandler.h"
#include "race/Pickable.h"
#include "race/RaceManager_QV.h"
#include "race/TargetBoardBreakable.h"
#include "vehicles/EnemyBoost.h"

namespace hl {

void RaceManager_QV::LateUpdate() {}
void DynamicsEventGenerator::OnTriggerEnter(Collider&) {}
void DynamicsEventGenerator::OnDestroy() {}
void MRStuntTriger::OnStuntTrigger() {}
void MRStuntTriger::Update() {}
void NitroScript::OnTriggerEnter(Collider&) {}
void NitroScript::OnTriggerStay(Collider&) {}
void PhysicalObjectHandler::OnTriggerEnter(Collider&) {}
void PhysicalObjectHandler::OnTriggerStay(Collider&) {}
void PhysicalObjectHandler::OnTriggerExit(Collider&) {}
void Pickable::OnTriggerEnter(Collider&) {}
void TargetBoardBreakable::OnHit(GameObject*) {}
void TargetBoardBreakable::OnTriggerEnter(Collider&) {}
void EnemyBoost::Start() {}
void EnemyBoost::OnTriggerEnter(Collider&) {}

}  // namespace hl
