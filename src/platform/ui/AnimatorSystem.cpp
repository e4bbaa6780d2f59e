/*
 * Advances a snapshot of the running animators, because clip callbacks can change the registry;
 * each one is checked again for being alive and enabled before its turn.
 */
#include "platform/ui/AnimatorSystem.h"

#include "platform/core/Time.h"
#include "platform/ui/Animator.h"

namespace hl {

AnimatorSystem::AnimatorSystem() { scratch.reserve(64); }

void AnimatorSystem::Animate() {
  scratch.clear();
  for (Animator* a : Animator::Running()) scratch.emplace_back(a);
  const float scaled = Time::deltaTime();
  const float real = Time::unscaledDeltaTime();
  for (const Ref<Animator>& r : scratch)
    if (Animator* a = r.Get(); a && a->isActiveAndEnabled()) a->Advance(scaled, real);
}

}  // namespace hl
