/*
 * Releases the board's pieces to physics when the player's car touches it, and plays the crack if
 * the sound switch is on. Pieces stay kinematic until then.
 */
#include "race/TargetBoardBreakable.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "race/RaceSound.h"
#include "race/TrackTags.h"

namespace hl {

void TargetBoardBreakable::OnTriggerEnter(Collider& other) { OnHit(other.gameObject()); }

// Opponents drive through without breaking it.
void TargetBoardBreakable::OnHit(GameObject* obj) {
  if (!IsPlayerObject(obj)) return;
  for (Rigidbody* piece : allRigidBodies)
    if (piece) piece->SetIsKinematic(false);
  if (BreakSound && RaceSoundOn()) BreakSound->Play();
}

}  // namespace hl
