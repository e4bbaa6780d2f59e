#pragma once
// The profile's sound switch as the track objects see it: on unless the race scene's profile says off.
#include "progress/GlobalManager.h"
#include "race/GameManager.h"

namespace hl {

inline bool RaceSoundOn() {
  const GameManager* gm = GameManager::Instance;
  return !gm || !gm->globalManager || gm->globalManager->isSoundOn();
}

}  // namespace hl
