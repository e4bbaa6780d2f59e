#pragma once
// Step sequences: C++20 coroutines run by the engine once a frame, after Update.
//
//   Routine Countdown() {
//     co_await Wait(1.0f);      // scaled seconds: frozen while the time scale is 0
//     co_await WaitReal(0.5f);  // real seconds, whatever the time scale
//     co_await NextFrame();
//     co_await OtherRoutine();  // runs a nested sequence to its end
//   }
//
// Every wait resumes in a later frame than the one it began in, so `while (...) co_await NextFrame();`
// runs once a frame. A routine is owned by the scheduler slot it was started in; destroying the slot
// destroys the coroutine frame and every nested routine it is waiting on.
//
// g++ 12: keep co_await out of braced initialisers and conditional expressions (both miscompile); put the
// awaited value in a local first.
#include <coroutine>
#include <cstdint>
#include <vector>

namespace hl {

class Component;

struct RoutineHandle {
  std::uint32_t slot = UINT32_MAX;
  std::uint32_t serial = 0;
  bool IsSet() const { return slot != UINT32_MAX; }
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::coroutine_handle<promise_type> continuation;  // the routine waiting for this one to end
    std::int32_t slot = -1;                            // scheduler slot of the outermost routine

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return !handle || handle.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = handle;
    handle = {};
    return h;
  }

 private:
  Handle handle;
};

enum class WaitKind : std::uint8_t { Frame, Scaled, Real };

struct WaitAwaiter {
  WaitKind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float scaledSeconds) { return {WaitKind::Scaled, scaledSeconds}; }
inline WaitAwaiter WaitReal(float realSeconds) { return {WaitKind::Real, realSeconds}; }
inline WaitAwaiter NextFrame() { return {WaitKind::Frame, 0.0f}; }

// Runs the routines of one engine. Slots are reused; a handle carries the serial of its slot's use so that
// stopping a finished routine through an old handle does nothing.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler* Current();

  // Takes the routine, runs it up to its first wait. `owner` may be null for an unowned sequence.
  RoutineHandle Start(Routine routine, const Component* owner);
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(const Component* owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  int RunningCount() const;

  // Resumes every routine whose wait is over; called once a frame by the engine.
  void Tick(std::uint64_t frame, double scaledTime, double realTime);

 private:
  friend struct WaitAwaiter;
  friend class Routine;
  struct Slot {
    Routine::Handle root;
    Routine::Handle leaf;
    const Component* owner = nullptr;
    std::uint32_t serial = 0;
    WaitKind kind = WaitKind::Frame;
    double until = 0.0;
    std::uint64_t frame = 0;
    bool active = false;
    bool resuming = false;
    bool cancelled = false;
  };
  void Resume(std::uint32_t index);
  void Free(std::uint32_t index);
  void SetWait(std::int32_t slot, WaitKind kind, float seconds);
  void SetLeaf(std::int32_t slot, Routine::Handle leaf);

  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::uint64_t currentFrame = 0;
  double currentScaled = 0.0, currentReal = 0.0;
};

}  // namespace hl
