/*
 * Combines nested groups in two directions: For walks from an object up to the root, while Apply
 * carries an effect one group downwards.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace hl {

// Does not look at enabled(), so the caller has to skip disabled groups.
CanvasGroup::Effect CanvasGroup::Apply(const Effect& above) const {
  Effect base = ignoreParentGroups ? Effect{} : above;
  base.alpha *= Mathf::Clamp01(alpha);
  base.interactable = base.interactable && interactable;
  base.blocksRaycasts = base.blocksRaycasts && blocksRaycasts;
  return base;
}

CanvasGroup::Effect CanvasGroup::For(const GameObject& object) {
  // Collect from the object upwards; a group that ignores its parents ends the walk.
  Effect e;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    e.alpha *= Mathf::Clamp01(g->alpha);
    e.interactable = e.interactable && g->interactable;
    e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
    // Comes after this group's own values are folded in, so only the groups above it are cut off.
    if (g->ignoreParentGroups) break;
  }
  return e;
}

}  // namespace hl
