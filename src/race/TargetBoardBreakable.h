#pragma once
// A board the player's car smashes: its pieces fall apart under physics and it cracks audibly. Opponents
// drive through it without breaking it.
#include <vector>

#include "race/BreakableBase.h"

namespace hl {

class AudioSource;
class Rigidbody;

class TargetBoardBreakable : public BreakableBase {
 public:
  std::vector<Rigidbody*> allRigidBodies;
  AudioSource* BreakSound = nullptr;

  void OnHit(GameObject* obj) override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace hl
