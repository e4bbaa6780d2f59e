/*
 * Runs coroutines as step sequences that pause for a frame or a time. Start places a root
 * coroutine in a slot and runs it at once to its first wait; the wait records its deadline in that
 * slot, and Tick resumes the slot when it is due. A slot also tracks its leaf, the innermost
 * coroutine: awaiting a child makes the child the leaf, and its end hands control back to the
 * parent. Awaiters find the scheduler through one global pointer, so it must exist while sequences
 * run.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace hl {
namespace {
RoutineScheduler* gCurrent = nullptr;
// Waits are compared against accumulated frame times; this absorbs float rounding so that ten 0.1 s
// frames finish a 1 s wait.
constexpr double kTimeSlack = 1e-6;
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& p = finished.promise();
  // A root has no continuation; the no-op handle then returns control to RoutineScheduler::Resume,
  // which frees the slot.
  if (p.continuation) {
    if (RoutineScheduler* s = RoutineScheduler::Current()) s->SetLeaf(p.slot, p.continuation);
    return p.continuation;
  }
  return std::noop_coroutine();
}

// The exception goes no further than the log: the coroutine proceeds to its final suspend, so a
// waiting parent is still resumed.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError("step sequence stopped by an exception: ", e.what());
  } catch (...) {
    Debug::LogError("step sequence stopped by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle) handle.destroy();
    handle = other.handle;
    other.handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle.promise();
  child.continuation = parent;
  // The child shares the root's slot, so a wait at any depth pauses the whole sequence.
  child.slot = parent.promise().slot;
  if (RoutineScheduler* s = RoutineScheduler::Current()) s->SetLeaf(child.slot, handle);
  return handle;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  RoutineScheduler* s = RoutineScheduler::Current();
  if (!s || h.promise().slot < 0) {
    Debug::LogError("a step sequence waited without being started; it will never resume");
    return;
  }
  s->SetWait(h.promise().slot, kind, seconds);
}

RoutineScheduler::RoutineScheduler() { gCurrent = this; }

RoutineScheduler::~RoutineScheduler() {
  // Stop everything while gCurrent is still set, since destroying frames runs the destructors of
  // their locals.
  StopAll();
  if (gCurrent == this) gCurrent = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() { return gCurrent; }

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
  Routine::Handle root = routine.Release();
  if (!root) return {};
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  Slot& s = slots[index];
  s.root = s.leaf = root;
  s.owner = owner;
  // A new serial makes handles from the slot's earlier use read as not running.
  ++s.serial;
  s.active = true;
  s.cancelled = false;
  s.kind = WaitKind::Frame;
  s.frame = Time::frameCount();
  root.promise().slot = static_cast<std::int32_t>(index);
  // Built before resuming, because the routine may start others and reallocate slots, leaving s
  // dangling. It may even have finished by the time Start returns.
  RoutineHandle handle{index, s.serial};
  Resume(index);
  return handle;
}

void RoutineScheduler::Resume(std::uint32_t index) {
  // While this is set, Stop only marks the slot, as destroying a running coroutine is undefined,
  // and a nested Tick skips it.
  slots[index].resuming = true;
  Routine::Handle leaf = slots[index].leaf;
  leaf.resume();
  // slots may have grown while the routine ran; take the reference again.
  Slot& s = slots[index];
  s.resuming = false;
  if (s.cancelled || s.root.done()) Free(index);
}

void RoutineScheduler::Free(std::uint32_t index) {
  Slot& s = slots[index];
  Routine::Handle root = s.root;
  s.root = s.leaf = {};
  s.owner = nullptr;
  s.active = false;
  s.cancelled = false;
  freeSlots.push_back(index);
  // Destroyed last, from a local copy: destructors in the frame may call back into the scheduler,
  // which must already see the slot as free.
  if (root) root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  Slot& s = slots[handle.slot];
  if (s.resuming) s.cancelled = true;  // it is running right now: end it when it next yields
  else Free(handle.slot);
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
  // Routines started without an owner end only on their own, by handle or through StopAll.
  if (!owner) return;
  for (std::uint32_t i = 0; i < slots.size(); ++i) {
    if (slots[i].active && slots[i].owner == owner) Stop({i, slots[i].serial});
  }
}

void RoutineScheduler::StopAll() {
  for (std::uint32_t i = 0; i < slots.size(); ++i) {
    if (slots[i].active) Stop({i, slots[i].serial});
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle.slot < slots.size() && slots[handle.slot].active && !slots[handle.slot].cancelled &&
         slots[handle.slot].serial == handle.serial;
}

int RoutineScheduler::RunningCount() const {
  int n = 0;
  for (const Slot& s : slots) n += (s.active && !s.cancelled) ? 1 : 0;
  return n;
}

void RoutineScheduler::SetWait(std::int32_t slot, WaitKind kind, float seconds) {
  Slot& s = slots[static_cast<std::size_t>(slot)];
  s.kind = kind;
  // Tick skips a slot stamped with the current frame, so even a zero-second wait lasts until a
  // later frame.
  s.frame = Time::frameCount();
  double now = kind == WaitKind::Real ? Time::unscaledTime() : Time::time();
  s.until = now + static_cast<double>(seconds);
}

void RoutineScheduler::SetLeaf(std::int32_t slot, Routine::Handle leaf) {
  if (slot >= 0) slots[static_cast<std::size_t>(slot)].leaf = leaf;
}

void RoutineScheduler::Tick(std::uint64_t frame, double scaledTime, double realTime) {
  currentFrame = frame;
  currentScaled = scaledTime;
  currentReal = realTime;
  // The count is fixed up front, so slots added during this pass wait for the next Tick; reused
  // ones are held back by their frame stamp.
  const std::uint32_t count = static_cast<std::uint32_t>(slots.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    Slot& s = slots[i];
    if (!s.active || s.resuming || s.cancelled || s.frame >= frame) continue;
    bool due = s.kind == WaitKind::Frame ||
               (s.kind == WaitKind::Scaled && scaledTime + kTimeSlack >= s.until) ||
               (s.kind == WaitKind::Real && realTime + kTimeSlack >= s.until);
    if (due) Resume(i);
  }
}

}  // namespace hl
