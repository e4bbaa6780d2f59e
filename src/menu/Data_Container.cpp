/*
 * The first Awake claims the static instance; a later copy destroys its own object, and its
 * OnDestroy leaves the claim alone.
 */
#include "menu/Data_Container.h"

#include "platform/core/GameObject.h"

namespace hl {

void Data_Container::Awake() {
  if (instance && instance != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void Data_Container::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace hl
