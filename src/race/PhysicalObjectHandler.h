#pragma once
// A zone of loose props: they wake up under physics when the player's car comes in, and some seconds after
// it has left they are frozen and hidden again one per frame, then the zone itself goes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace hl {

class GameObject;
class Rigidbody;

class PhysicalObjectHandler : public Component {
 public:
  GameObject* AreaCollider = nullptr;
  std::vector<Rigidbody*> RigidBodies;
  float Time = 5.0f;  // seconds; the member hides hl::Time inside this class, so write hl::Time there
  float waitFor = 0.0f;

  Routine TidyUp();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace hl
