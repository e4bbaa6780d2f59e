/*
 * Passes a component's changes of state and its step sequences on to the current engine, which
 * runs them.
 */
#include "platform/core/Component.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace hl {

Transform& Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) {
  if (value == enabledFlag) return;
  // Stored even when the engine is not told, so the choice still counts when the object becomes
  // active later.
  enabledFlag = value;
  Engine* engine = Engine::Current();
  if (!engine || !owner || !owner->activeInHierarchy() || destroying) return;
  if (value) engine->ComponentActivated(*this);
  else engine->ComponentDeactivated(*this);
}

bool Component::isActiveAndEnabled() const { return running; }

RoutineHandle Component::StartCoroutine(Routine routine) {
  // Looks at the object and not at enabledFlag, so a disabled component on an active object may
  // still start one.
  if (!owner || !owner->activeInHierarchy() || destroying) {
    Debug::LogError("a step sequence cannot start on '", owner ? owner->name : std::string("?"),
                    "': the object is inactive");
    return {};
  }
  // The component is passed as owner, which is how StopAllCoroutines finds its sequences.
  return Engine::Current()->Routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (Engine* e = Engine::Current()) e->Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
  if (Engine* e = Engine::Current()) e->Routines().StopAllOwnedBy(this);
}

}  // namespace hl
