/*
 * Checks that a recorded run survives being turned into bytes and read back, and that unusable
 * bytes are refused. The tests fill a GhostRun with Reserve and Add, make a string with Encode and
 * hand it to Decode with the layout hash the caller expects. Read-back poses are compared with
 * those the source run returns, not with the raw input, because rotations are stored rounded. A
 * refused Decode must leave its output run as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "race/GhostRun.h"

namespace hl {
namespace {

// Steps are 0.02 s apart, so step 50 is at t = 1 with x = 40 and z = -3. Reserve has to come
// first: it sets the room that Add fills, and the run ends up exactly full.
GhostRun SampleRun(std::size_t steps) {
  GhostRun run;
  run.layoutHash = 0x1234abcd5678ef01ULL;
  run.carIndex = 2;
  run.raceTime = 31.5f;
  run.Reserve(steps);
  for (std::size_t i = 0; i < steps; ++i) {
    const float t = static_cast<float>(i) * 0.02f;
    run.Add({t * 40.0f, 1.4f + std::sin(t), -t * 3.0f}, Quat::Euler(0.0f, t * 20.0f, 5.0f));
  }
  return run;
}

TEST(GhostRunTest, ReadsBackExactlyWhatItWrote) {
  const GhostRun run = SampleRun(300);
  GhostRun back;
  std::string problem;
  ASSERT_EQ(GhostRun::Decode(run.Encode(), run.layoutHash, back, problem), GhostLoad::Loaded) << problem;
  EXPECT_EQ(back.carIndex, 2u);
  EXPECT_EQ(back.raceTime, 31.5f);
  ASSERT_EQ(back.Count(), run.Count());
  for (std::size_t i = 0; i < run.Count(); ++i) {
    EXPECT_EQ(back.Pose(i).position, run.Pose(i).position) << i;
    EXPECT_EQ(back.Pose(i).rotation, run.Pose(i).rotation) << i;
  }
  EXPECT_EQ(back.Encode(), run.Encode());
}

// Positions are kept whole; the rotation to 1/32767 of each component, a few hundredths of a degree.
TEST(GhostRunTest, KeepsThePoseItWasGiven) {
  GhostRun run;
  run.Reserve(2);
  const Quaternion turn = Quat::Euler(12.0f, 250.0f, -30.0f);  // w < 0 on the way in
  run.Add({1.25f, -2.5f, 1e4f}, turn);
  // Negating all four components gives the same rotation, so both steps must read back as one
  // identical quaternion.
  run.Add({0.0f, 0.0f, 0.0f}, -turn);
  for (std::size_t i = 0; i < 2; ++i) {
    const GhostPose pose = run.Pose(i);
    // The dot product of two unit quaternions is the cosine of half the angle between them, up to
    // sign. A gap of 1e-7 allows about 0.05 degrees.
    EXPECT_LT(std::abs(std::abs(glm::dot(pose.rotation, turn)) - 1.0f), 1e-7f) << i;
  }
  EXPECT_EQ(run.Pose(0).position, Vector3(1.25f, -2.5f, 1e4f));
  EXPECT_EQ(run.Pose(0).rotation, run.Pose(1).rotation);
}

TEST(GhostRunTest, IsCompactAndStopsAtItsRoom) {
  GhostRun run = SampleRun(50 * 60);  // a minute of fixed steps
  // 65536 bytes for 3000 steps is about 21 bytes a step, less than the 28 that seven plain floats
  // would take.
  EXPECT_LT(run.Encode().size(), 64u * 1024u);
  EXPECT_TRUE(run.Full());
  EXPECT_FALSE(run.Add({0, 0, 0}, Quat::identity));
  EXPECT_EQ(run.Count(), 50u * 60u);
}

TEST(GhostRunTest, RefusesADamagedFileOrAnotherLayout) {
  const GhostRun run = SampleRun(20);
  const std::string good = run.Encode();
  auto flip = [&](std::size_t at) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
    return bytes;
  };
  // A file whose checksum is right but whose step is not a position: written by something else.
  GhostRun nan = SampleRun(20);
  nan.Clear();
  nan.Add({std::numeric_limits<float>::quiet_NaN(), 0, 0}, Quat::identity);
  struct Case {
    const char* what;
    std::string bytes;
    std::uint64_t layout;
    GhostLoad expected;
  };
  // Layout 0 accepts any layout, so the damaged cases pass it and can be refused only for their
  // bytes.
  const Case cases[] = {
      {"empty", "", 0, GhostLoad::Damaged},
      {"truncated header", good.substr(0, 20), 0, GhostLoad::Damaged},
      {"truncated steps", good.substr(0, good.size() - 7), 0, GhostLoad::Damaged},
      {"other magic", flip(2), 0, GhostLoad::Damaged},
      {"another version", flip(7), 0, GhostLoad::Damaged},
      {"a step's byte changed", flip(good.size() - 3), 0, GhostLoad::Damaged},
      {"the count changed", flip(24), 0, GhostLoad::Damaged},
      {"not a position", nan.Encode(), 0, GhostLoad::Damaged},
      {"another layout", good, run.layoutHash + 1, GhostLoad::StaleLayout},
      {"this layout", good, run.layoutHash, GhostLoad::Loaded},
      {"any layout", good, 0, GhostLoad::Loaded},
  };
  for (const Case& c : cases) {
    // Three steps, a count none of the files has, so overwriting would show.
    GhostRun out = SampleRun(3);
    std::string problem;
    EXPECT_EQ(GhostRun::Decode(c.bytes, c.layout, out, problem), c.expected) << c.what;
    if (c.expected != GhostLoad::Loaded) {
      EXPECT_FALSE(problem.empty()) << c.what;
      EXPECT_EQ(out.Count(), 3u) << c.what << ": a refused file changes nothing";
    }
  }
}

}  // namespace
}  // namespace hl
