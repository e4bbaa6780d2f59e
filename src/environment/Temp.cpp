#include "environment/Temp.h"

#include "platform/core/Debug.h"

namespace hl {

void Temp::Start() {
  if (!Pregav) {
    Debug::LogWarning("Temp on '", gameObject()->name, "': no template (Pregav) to spawn");
    return;
  }
  GameObject* go = Pregav();
  if (!go) {
    Debug::LogWarning("Temp on '", gameObject()->name, "': the template built nothing");
    return;
  }
  // The template's own pose is its local one; at the root that is also where it stands in the world.
  go->transform().SetParent(nullptr, false);
  made = go;
}

}  // namespace hl
