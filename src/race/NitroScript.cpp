#include "race/NitroScript.h"

#include "race/GameManager.h"
#include "race/TrackTags.h"

namespace hl {

namespace {
constexpr float kFillPerStep = 0.02f;  // the car clamps the gauge to 1
}  // namespace

// The zone's air-wrench hiss belongs to the settings manager's sounds, which join with the settings work.
void NitroScript::OnTriggerEnter(Collider& /*other*/) {}

void NitroScript::OnTriggerStay(Collider& other) {
  GameManager* gm = GameManager::Instance;
  if (!gm || !IsPlayer(other)) return;
  if (gm->Nitrous < 1.0f) gm->Nitrous += kFillPerStep;
  if (!entered) {
    entered = true;  // each zone counts once per race
    gm->NitrousCollected += 1.0f;
  }
}

}  // namespace hl
