// The windowed frame loop's pacing, on a clock the test moves by hand.
#include <gtest/gtest.h>

#include <vector>

#include "app/FramePacer.h"

namespace hl {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

class FramePacerTest : public ::testing::Test {
 protected:
  Clock::time_point now = Clock::time_point(1h);
  std::vector<Clock::duration> sleeps;  // how long each wait slept

  PacerTime Time() {
    PacerTime t;
    t.now = [this] { return now; };
    t.sleepUntil = [this](Clock::time_point until) {
      sleeps.push_back(until - now);
      now = until;
    };
    return t;
  }
  static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
};

TEST_F(FramePacerTest, SleepsAwayWhatIsLeftOfEachFrame) {
  FramePacer pacer(50, false, Time());  // 20 ms frames
  EXPECT_FLOAT_EQ(pacer.FrameTime(), 0.02f) << "the first frame counts as one frame at the rate";
  now += 5ms;  // the frame's work
  pacer.Wait();
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_NEAR(Ms(sleeps[0]), 15.0, 1e-3);
  EXPECT_NEAR(pacer.FrameTime(), 0.02f, 1e-6f);
  now += 12ms;
  pacer.Wait();
  ASSERT_EQ(sleeps.size(), 2u);
  EXPECT_NEAR(Ms(sleeps[1]), 8.0, 1e-3);
}

TEST_F(FramePacerTest, ALongFrameMovesTheScheduleOnInsteadOfRacing) {
  FramePacer pacer(50, false, Time());
  pacer.FrameTime();
  now += 100ms;  // a hitch of five frames
  pacer.Wait();
  EXPECT_TRUE(sleeps.empty());
  EXPECT_NEAR(pacer.FrameTime(), 0.1f, 1e-6f) << "the game hears how long the frame really took";
  now += 5ms;
  pacer.Wait();
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_NEAR(Ms(sleeps[0]), 15.0, 1e-3) << "the next frame gets its whole share, not a burst of short ones";
  // A slightly late frame is made up from the next one's share, keeping the average rate.
  now += 25ms;
  pacer.Wait();
  now += 5ms;
  pacer.Wait();
  ASSERT_EQ(sleeps.size(), 2u);
  EXPECT_NEAR(Ms(sleeps[1]), 10.0, 1e-3);
}

TEST_F(FramePacerTest, StallsAreCappedAndTheRateDefaultsToSixty) {
  FramePacer pacer(0, false, Time());
  EXPECT_EQ(pacer.rate(), 60);
  pacer.SetRate(-1);
  EXPECT_EQ(pacer.rate(), 60);
  pacer.SetRate(30);
  EXPECT_EQ(pacer.rate(), 30);
  pacer.FrameTime();
  now += 10s;  // the window was dragged
  EXPECT_FLOAT_EQ(pacer.FrameTime(), FramePacer::kLongestFrame);
}

TEST_F(FramePacerTest, WithVsyncHoldingTheRateItNeverSleepsAgainstTheRefresh) {
  FramePacer pacer(60, true, Time());
  pacer.FrameTime();
  for (int i = 0; i < 120; ++i) {
    now += std::chrono::microseconds(16667);  // each swap waited for the display
    pacer.Wait();
  }
  EXPECT_TRUE(sleeps.empty());
  // A driver that ignores the swap interval still gets held near the rate.
  for (int i = 0; i < 10; ++i) {
    now += 1ms;
    pacer.Wait();
  }
  EXPECT_GE(sleeps.size(), 9u);
}

}  // namespace
}  // namespace hl
