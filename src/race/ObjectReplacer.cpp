/*
 * Builds one Master copy for each child present at the start, lines it up with that child and then
 * makes it a sibling.
 */
#include "race/ObjectReplacer.h"

#include <string>

#include "platform/core/GameObject.h"

namespace hl {

void ObjectReplacer::Replace() {
  if (!Master) return;
  Transform& self = transform();
  const int count = self.childCount();  // copies join the children as they go
  for (int k = 0; k < count; ++k) {
    Transform* spot = self.GetChild(k);
    GameObject* copy = Master(spot);
    if (!copy) continue;
    Transform& t = copy->transform();
    t.SetParent(spot, false);
    t.SetLocalPosition(Vec3::zero);
    t.SetLocalScale(Vec3::one);
    t.SetLocalRotation(Quat::identity);
    // Passing true keeps the world pose just taken from the spot. A null copy leaves its number k
    // unused.
    t.SetParent(&self, true);
    copy->name = name + std::to_string(k);
  }
}

}  // namespace hl
