#include "race/DynamicsEventGenerator.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "race/DynamicBehaviour.h"
#include "race/GameManager.h"
#include "race/RaceSound.h"
#include "vehicles/CarController_QV.h"

namespace hl {

// The obstacle runs once: a second pass through the volume neither restarts it nor subscribes again, so the
// one subscription taken here is the one OnDestroy gives back.
void DynamicsEventGenerator::OnTriggerEnter(Collider& other) {
  if (triggered || !other.gameObject()->GetComponentInParent<CarController_QV>()) return;
  triggered = true;
  if (dynamicRef) dynamicRef->SetActive(true);
  if (audio) {
    if (GameManager* gm = GameManager::Instance) {
      gm->onDidPause.Add(this, &DynamicsEventGenerator::onPauseSounds);
      pauseSource = gm;
    }
    if (RaceSoundOn()) audio->Play();
  }
  if (behaviour) {
    behaviour->Setup();
    behaviour->DODynamicBehaviour();
  }
}

void DynamicsEventGenerator::onPauseSounds(bool flag) {
  if (!audio) return;
  if (flag)
    audio->Stop();
  else if (RaceSoundOn())
    audio->Play();
}

void DynamicsEventGenerator::OnDestroy() {
  if (GameManager* gm = pauseSource.Get())
    gm->onDidPause.Remove(this, &DynamicsEventGenerator::onPauseSounds);
}

}  // namespace hl
