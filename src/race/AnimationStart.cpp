/*
 * Enables the animator when the player's collider enters the trigger; nothing here disables it
 * again.
 */
#include "race/AnimationStart.h"

#include "platform/ui/Animator.h"
#include "race/TrackTags.h"

namespace hl {

void AnimationStart::OnTriggerEnter(Collider& other) {
  if (animator && IsPlayer(other)) animator->SetEnabled(true);
}

}  // namespace hl
