#pragma once
// One whole game for a test, as the headless runner makes it: a fresh data folder, the authored data, an
// engine with the game's systems in the runner's order, the content and scenes registered, and a clock
// stepped by fixed 1/60 s frames with no sleeping.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/GameData.h"
#include "content/RaceRun.h"
#include "platform/core/Engine.h"
#include "support/TempDataFolder.h"

namespace hl::testing {

class RaceSceneHarness {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  explicit RaceSceneHarness(unsigned long long seed = 1);
  ~RaceSceneHarness();
  RaceSceneHarness(const RaceSceneHarness&) = delete;
  RaceSceneHarness& operator=(const RaceSceneHarness&) = delete;

  bool Start(const std::string& race, bool autopilot) {
    std::string error;
    bool ok = StartRaceRun(*data, race, autopilot, error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }

  void Frames(long long n) {
    for (long long i = 0; i < n; ++i) Frame();
  }
  void Frame() {
    engine->Frame(kFrameTime);
    ++frames;
  }
  // Steps until `done` holds or `limit` frames have run; true when it held.
  bool RunUntil(const std::function<bool()>& done, long long limit) {
    for (long long i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  TempDataFolder folder;
  std::unique_ptr<GameData> data;
  std::unique_ptr<Engine> engine;
  bool loaded = false;
  long long frames = 0;
};

}  // namespace hl::testing
