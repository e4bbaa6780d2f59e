#pragma once
// The trigger that sets a moving obstacle going when the player's car arrives: it shows the obstacle, starts
// its sound (silenced while the game is paused) and starts its path.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace hl {

class AudioSource;
class DynamicBehaviour;
class GameManager;
class GameObject;

class DynamicsEventGenerator : public Component {
 public:
  DynamicBehaviour* behaviour = nullptr;
  GameObject* dynamicRef = nullptr;
  AudioSource* audio = nullptr;  // optional

  // Subscribed to GameManager::onDidPause once triggered.
  void onPauseSounds(bool flag);

  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;

 private:
  bool triggered = false;
  Ref<GameManager> pauseSource;
};

}  // namespace hl
