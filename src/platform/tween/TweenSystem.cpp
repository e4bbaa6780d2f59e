/*
 * Owns the tween pool and drives each tween from creation to reuse of its slot. Create takes a
 * slot and appends its index to the running list; Animate steps that list in order, and Step
 * captures the start, applies the value and fires callbacks. Finish only marks a tween as ended,
 * and Recycle frees the slot at the start or end of a pass. Callbacks may therefore create or kill
 * tweens in the middle of a pass.
 */
#include "platform/tween/TweenSystem.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenApply.h"

namespace hl {
namespace {
TweenSystem* gTweens = nullptr;
constexpr std::size_t kReserve = 256;
}  // namespace

TweenSystem::TweenSystem() {
  if (gTweens) Debug::LogError("a second tween system was added; tweens go to the newest one");
  gTweens = this;
  freeSlots.reserve(kReserve);
  running.reserve(kReserve);
}

TweenSystem::~TweenSystem() {
  // An older system being destroyed must not disconnect the newer one that replaced it.
  if (gTweens == this) gTweens = nullptr;
}

TweenSystem* TweenSystem::Current() { return gTweens; }

TweenData& TweenSystem::Create(TweenKind kind, TweenHandle& handle) {
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(pool.size());
    pool.emplace_back();
  }
  TweenData& d = pool[index];
  d.alive = true;
  d.kind = kind;
  d.createdFrame = Time::frameCount();
  running.push_back(index);
  handle = TweenHandle(index, d.generation);
  return d;
}

TweenData* TweenSystem::Find(TweenHandle h) {
  if (!h.IsSet() || h.slotIndex() >= pool.size()) return nullptr;
  TweenData& d = pool[h.slotIndex()];
  // The generation rejects handles to an earlier use of a slot that is now running another tween.
  return (d.alive && d.generation == h.slotGeneration()) ? &d : nullptr;
}

const TweenData* TweenSystem::Find(TweenHandle h) const { return const_cast<TweenSystem*>(this)->Find(h); }

void TweenSystem::Animate() {
  if (hasEnded) Recycle();
  const std::uint64_t frame = Time::frameCount();
  const float scaled = Time::deltaTime();
  const float real = Time::unscaledDeltaTime();
  // Tweens made by callbacks during this pass are appended and wait for the next frame.
  const std::size_t count = running.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenData& d = pool[running[i]];
    if (!d.alive || d.createdFrame == frame) continue;
    Step(d, d.unscaled ? real : scaled);
  }
  // Resetting waits until the loop is over because an ended tween's callback may still be
  // executing, and the reset destroys it.
  if (hasEnded) Recycle();
}

void TweenSystem::Step(TweenData& d, float dt) {
  if (!d.started) {
    if (d.delayLeft > 0.0f) {
      d.delayLeft -= dt;
      if (d.delayLeft > 0.0f) return;
      // With 0.01 s of delay left and a 0.02 s frame, delayLeft becomes -0.01 and the tween runs
      // for 0.01 s.
      dt = -d.delayLeft;  // the rest of the frame after the delay counts
      d.delayLeft = 0.0f;
    }
    if (!TweenTargetAlive(d)) return Finish(d, false);
    TweenCaptureStart(d);
    d.started = true;
  }
  if (!TweenTargetAlive(d)) return Finish(d, false);
  d.time += dt;
  const bool finite = d.loops > 0;
  int cycle = 0;
  float t = 1.0f;
  // A finite tween without a duration keeps this value and t = 1, so it ends in its first step.
  bool done = finite;
  if (d.duration > 0.0f) {
    const double cycles = d.time / d.duration;
    // With duration 0.5 and time 1.2, cycles is 2.4: an endless tween is in cycle 2 at t = 0.4,
    // while one of two loops is held at cycle 1, t = 1, and lands on its end value.
    if (finite && cycles >= d.loops) {
      cycle = d.loops - 1;
    } else {
      done = false;
      cycle = static_cast<int>(std::floor(cycles));
      t = static_cast<float>(cycles - cycle);
    }
  } else if (finite) {
    cycle = d.loops - 1;
  }
  TweenApply(d, TweenEased(d, cycle, t), cycle);
  if (d.alive && d.onUpdate) d.onUpdate();
  const int finished = done ? d.loops : cycle;
  // One long frame can cross several cycles, and each gets its own call unless a callback kills
  // the tween.
  while (d.alive && d.completedCycles < finished) {
    ++d.completedCycles;
    if (d.onStepComplete) d.onStepComplete();
  }
  if (done && d.alive) Finish(d, true);
}

void TweenSystem::Finish(TweenData& d, bool complete) {
  d.alive = false;
  // Raised before onComplete, so the callback already sees its own handle as ended.
  ++d.generation;  // every handle to this use of the slot stops matching now
  // Generation 0 marks an unset handle, so the wrap-around skips it.
  if (d.generation == 0) d.generation = 1;
  hasEnded = true;
  if (complete && d.onComplete) d.onComplete();
}

void TweenSystem::Kill(TweenHandle handle, bool complete) {
  TweenData* d = Find(handle);
  if (!d) return;
  if (!complete || !TweenTargetAlive(*d)) return Finish(*d, false);
  if (!d->started) {
    TweenCaptureStart(*d);
    d->started = true;
  }
  // An endless tween jumps to the end of its current cycle. A Yoyo tween of two loops ends on
  // cycle 1, which brings it back to its start value.
  const int cycle = d->loops > 0 ? d->loops - 1 : d->completedCycles;
  TweenApply(*d, TweenEased(*d, cycle, 1.0f), cycle);
  // Applying the value can run a callback that ends the tween; the test prevents finishing it
  // twice.
  if (d->alive) Finish(*d, true);
}

int TweenSystem::KillTarget(const void* key, bool complete) {
  if (!key) return 0;
  int n = 0;
  // Indexed rather than iterated, since a completion callback may append to `running` and
  // reallocate it.
  for (std::size_t i = 0; i < running.size(); ++i) {
    TweenData& d = pool[running[i]];
    if (!d.alive || d.key != key) continue;
    Kill(TweenHandle(running[i], d.generation), complete);
    ++n;
  }
  return n;
}

int TweenSystem::KillById(std::int64_t id, bool complete) {
  int n = 0;
  for (std::size_t i = 0; i < running.size(); ++i) {
    TweenData& d = pool[running[i]];
    // Untagged tweens also hold id 0, so hasId keeps KillById(0) from matching them.
    if (!d.alive || !d.hasId || d.id != id) continue;
    Kill(TweenHandle(running[i], d.generation), complete);
    ++n;
  }
  return n;
}

void TweenSystem::KillAll(bool complete) {
  for (std::size_t i = 0; i < running.size(); ++i) {
    TweenData& d = pool[running[i]];
    if (d.alive) Kill(TweenHandle(running[i], d.generation), complete);
  }
}

bool TweenSystem::IsTweening(const void* key) const {
  if (!key) return false;
  for (std::uint32_t index : running) {
    const TweenData& d = pool[index];
    if (d.alive && d.key == key) return true;
  }
  return false;
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  // Ended tweens stay listed until the next Recycle, so the length of the list would count too
  // many.
  for (std::uint32_t index : running) n += pool[index].alive ? 1 : 0;
  return n;
}

void TweenSystem::Recycle() {
  hasEnded = false;
  std::size_t out = 0;
  for (std::size_t i = 0; i < running.size(); ++i) {
    const std::uint32_t index = running[i];
    TweenData& d = pool[index];
    if (d.alive) {
      // Survivors move forward in order: {4, 7, 2} with 7 ended becomes {4, 2}, and slot 7 is free
      // again.
      running[out++] = index;
      continue;
    }
    // Reset for the next use, keeping the generation and the path storage.
    const std::uint32_t generation = d.generation;
    std::vector<Vector3> keepWaypoints = std::move(d.waypoints);
    TweenPath keepPath = std::move(d.path);
    d = TweenData{};
    // Starting again from 1 would let an old handle match a later tween in this slot.
    d.generation = generation;
    keepWaypoints.clear();
    d.waypoints = std::move(keepWaypoints);
    d.path = std::move(keepPath);
    freeSlots.push_back(index);
  }
  running.resize(out);
}

}  // namespace hl
