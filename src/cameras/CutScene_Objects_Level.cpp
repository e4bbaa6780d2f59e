/*
 * Hides the whole set before showing the chosen object, so a bad index leaves nothing shown and
 * logs a warning.
 */
#include "cameras/CutScene_Objects_Level.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace hl {

void CutScene_Objects_Level::ActivateCutSceneObjs(int i) {
  for (GameObject* o : cutSceneObj)
    if (o) o->SetActive(false);
  if (i < 0 || i >= static_cast<int>(cutSceneObj.size())) {
    Debug::LogWarning("CutScene_Objects_Level: no cut-scene object ", i, " of ", cutSceneObj.size());
    return;
  }
  // An empty slot within the range shows nothing and gives no warning.
  if (GameObject* o = cutSceneObj[static_cast<std::size_t>(i)]) o->SetActive(true);
}

}  // namespace hl
