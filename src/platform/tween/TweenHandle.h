#pragma once
// A tween as the game holds it: a small value (slot and generation), never a pointer, so a handle kept past
// the tween's end simply stops matching anything. Every modifier returns the handle for chaining and does
// nothing on a handle whose tween has ended.
//
//   Tweens::Scale(t, {1, 1, 1}, 0.25f).SetEase(Ease::OutBack).SetDelay(3).OnComplete([] { ... });
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace hl {

class Object;

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

  bool IsSet() const { return generation != 0; }
  // Waiting for its delay or running.
  bool IsActive() const;

  TweenHandle& SetEase(Ease ease);
  // A curve of the caller's own (a tuning curve); kept for the tween's life.
  TweenHandle& SetEase(std::function<float(float)> curve);
  // Number of cycles in all (-1 repeats forever; 1 is a single run). The delay comes once, before the first.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetDelay(float seconds);
  // true: real time, running on while the game is paused (time scale 0). false (default): scaled time.
  TweenHandle& SetUpdate(bool unscaledTime);
  // The end value is taken as an offset from the value at the start.
  TweenHandle& SetRelative(bool relative = true);
  TweenHandle& SetId(std::int64_t id);
  // Ties the tween to an object: it ends silently when the object is destroyed, and KillTarget(object)
  // kills it. Tweens on transforms and components are tied to their object already.
  TweenHandle& SetTarget(Object* target);

  // Called once after the last cycle (not when killed without completing, nor when the target is gone).
  TweenHandle& OnComplete(std::function<void()> callback);
  // Called every time the tween has applied a new value.
  TweenHandle& OnUpdate(std::function<void()> callback);
  // Called at the end of every cycle.
  TweenHandle& OnStepComplete(std::function<void()> callback);
  // Path tweens: called with the index of each point reached (0 = the starting position, k = waypoint k-1).
  TweenHandle& OnWaypointChange(std::function<void(int)> callback);

  // Stops the tween; with complete, it jumps to its end value and calls OnComplete first.
  void Kill(bool complete = false) const;

  std::uint32_t slotIndex() const { return slot; }
  std::uint32_t slotGeneration() const { return generation; }
  bool operator==(const TweenHandle& o) const { return slot == o.slot && generation == o.generation; }

 private:
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

}  // namespace hl
