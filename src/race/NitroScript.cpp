#include "race/NitroScript.h"

#include "menu/Settings_Manager.h"
#include "race/GameManager.h"
#include "race/TrackTags.h"

namespace hl {

namespace {
constexpr float kFillPerStep = 0.02f;  // the car clamps the gauge to 1
}  // namespace

void NitroScript::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  if (Settings_Manager* sounds = Settings_Manager::instance) sounds->PlayAirWrenchSound();
}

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
