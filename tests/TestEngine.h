#pragma once
// A fresh engine per test, stepped by hand.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace hl {

class EngineTest : public ::testing::Test {
 protected:
  Engine engine;
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  void TearDown() override { Time::SetTimeScale(1.0f); }
};

}  // namespace hl
