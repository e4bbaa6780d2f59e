/*
 * Colliders that fail IsPlayer leave the zone armed; the first that passes disables its box.
 */
#include "menu/TutorialCollider.h"

#include "platform/physics/BoxCollider.h"
#include "race/TrackTags.h"

namespace hl {

void TutorialCollider::OnTriggerStay(Collider& other) {
  if (!IsPlayer(other)) return;
  if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace hl
