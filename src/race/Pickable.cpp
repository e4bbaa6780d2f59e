#include "race/Pickable.h"

#include "race/GameManager.h"
#include "race/TrackTags.h"

namespace hl {

// Only a coin in a coin-collection race counts and sparkles; every pickup vanishes.
void Pickable::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  GameManager* gm = GameManager::Instance;
  if (pickableType == PickableType::Coins && gm &&
      gm->ra.secondaryMissionType == SecondaryMissionType::CoinsCollection) {
    gm->AddSecondaryMissionProgress(1.0f);
    gm->CoinPickup(transform().position(), transform().rotation());
  }
  gameObject()->SetActive(false);
}

}  // namespace hl
