/*
 * Wakes the props on the player's entry and starts the TidyUp coroutine on the player's exit. The
 * trigger events share waitFor with it: they set the delay that TidyUp waits for before and after
 * putting the props away.
 */
#include "race/PhysicalObjectHandler.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "race/TrackTags.h"

namespace hl {

void PhysicalObjectHandler::OnTriggerEnter(Collider& other) {
  waitFor = Time;
  if (!IsPlayer(other)) return;
  for (Rigidbody* prop : RigidBodies)
    if (prop) prop->SetIsKinematic(false);
}

void PhysicalObjectHandler::OnTriggerStay(Collider& /*other*/) { waitFor = Time; }

void PhysicalObjectHandler::OnTriggerExit(Collider& other) {
  waitFor = Time;
  if (IsPlayer(other)) StartCoroutine(TidyUp());
}

// One prop a frame, so that a big zone never freezes everything in one frame.
Routine PhysicalObjectHandler::TidyUp() {
  // With Time at 5 and ten props, the zone goes about ten seconds and ten frames after the exit.
  co_await Wait(waitFor);
  for (Rigidbody* prop : RigidBodies) {
    // Empty entries are skipped without using up a frame.
    if (!prop) continue;
    prop->SetIsKinematic(true);
    if (Collider* shape = prop->GetComponent<Collider>()) shape->SetEnabled(false);
    prop->gameObject()->SetActive(false);
    co_await NextFrame();
  }
  co_await Wait(waitFor);
  if (AreaCollider) AreaCollider->SetActive(false);
}

}  // namespace hl
