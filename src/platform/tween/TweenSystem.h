#pragma once
// Runs every tween once a frame in the engine's Animate phase (after Update and the step sequences,
// before LateUpdate).
//
// A tween created during a frame takes its first step in the next frame, with that frame's time, so a
// 1 s tween made in frame N at 50 frames a second reaches its end in frame N + 50. Its start value is read
// from the target when its delay is over. Tweens that end in the same frame complete in the order they
// were made. Tweens live in a pool: running them allocates nothing; their callbacks are stored when made.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/TweenData.h"
#include "platform/tween/TweenHandle.h"

namespace hl {

class TweenSystem : public EngineSystem {
 public:
  TweenSystem();
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The tween system of the running engine, or nullptr.
  static TweenSystem* Current();

  void Animate() override;

  // A fresh tween of `kind` waiting in the pool; the creation functions fill it in.
  TweenData& Create(TweenKind kind, TweenHandle& handle);
  TweenData* Find(TweenHandle handle);
  const TweenData* Find(TweenHandle handle) const;

  void Kill(TweenHandle handle, bool complete);
  int KillTarget(const void* key, bool complete);
  int KillById(std::int64_t id, bool complete);
  void KillAll(bool complete);
  bool IsTweening(const void* key) const;
  int ActiveCount() const;

 private:
  void Step(TweenData& d, float dt);
  void Finish(TweenData& d, bool complete);
  void Recycle();

  std::deque<TweenData> pool;  // a deque keeps every tween where it is while callbacks add more
  std::vector<std::uint32_t> freeSlots;
  std::vector<std::uint32_t> running;  // in creation order; ended ones are removed after each pass
  bool hasEnded = false;
};

}  // namespace hl
