#pragma once
// Frame time as the game sees it. Scaled time follows the global time scale (0 while paused); real time
// does not. Inside a fixed step, deltaTime is the fixed step and time is the fixed-step clock.
#include <cstdint>

namespace hl {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // a long hitch never runs more fixed steps than this

  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are clamped to 0
  static double time();                    // scaled seconds since the engine started
  static double unscaledTime();            // real seconds since the engine started
  static double fixedTime();
  static std::uint64_t frameCount();
  static bool inFixedTimeStep();

 private:
  friend class Engine;
  struct State {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
  };
  static State state;
};

}  // namespace hl
