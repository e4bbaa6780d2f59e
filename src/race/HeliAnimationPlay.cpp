/*
 * When the player enters the trigger, switches on the Animator of Heli and hides Heli five seconds
 * later.
 */
#include "race/HeliAnimationPlay.h"

#include "platform/ui/Animator.h"
#include "race/TrackTags.h"

namespace hl {

namespace {
constexpr float kFlyBySeconds = 5.0f;
}  // namespace

void HeliAnimationPlay::OnTriggerEnter(Collider& other) {
  if (!Heli || !IsPlayer(other)) return;
  if (Animator* flight = Heli->GetComponent<Animator>()) flight->SetEnabled(true);
  StartCoroutine(HideHeli());
}

Routine HeliAnimationPlay::HideHeli() {
  co_await Wait(kFlyBySeconds);
  // Checked again, as Heli may have gone during the wait.
  if (Heli) Heli->SetActive(false);
}

}  // namespace hl
