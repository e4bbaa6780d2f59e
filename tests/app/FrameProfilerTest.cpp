#include "app/FrameProfiler.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(FrameProfiler, PercentilesTakeTheNearestRank) {
  const std::vector<double> values = {9, 1, 8, 2, 7, 3, 6, 4, 5, 10};
  EXPECT_EQ(FrameProfiler::Percentile(values, 0.5), 5);
  EXPECT_EQ(FrameProfiler::Percentile(values, 0.95), 10);
  EXPECT_EQ(FrameProfiler::Percentile(values, 0.0), 1);
  EXPECT_EQ(FrameProfiler::Percentile({4.0}, 0.95), 4);
  EXPECT_EQ(FrameProfiler::Percentile({}, 0.5), 0);
}

// Loading and result frames are slow for reasons of their own: only the racing ones count, and frames
// beyond the room reserved are counted but not kept, so recording never grows the buffer.
TEST(FrameProfiler, SummarisesTheRacingFramesWithinItsRoom) {
  FrameProfiler profiler(4);
  auto frame = [](double ms, bool racing, int draws) {
    FrameSample s;
    s.total = ms / 1000.0;
    s.render = ms / 2000.0;
    s.racing = racing;
    s.drawCalls = draws;
    return s;
  };
  profiler.Add(frame(500, false, 3));  // the loading screen
  profiler.Add(frame(10, true, 60));
  profiler.Add(frame(30, true, 80));
  profiler.Add(frame(20, true, 70));
  profiler.Add(frame(1000, true, 90));  // past the room: dropped
  Json j = profiler.Summary(Json{{"quality", "Medium"}});
  EXPECT_EQ(j["frames"], 5);
  EXPECT_EQ(j["sampledFrames"], 3);
  EXPECT_EQ(j["sampled"], "racing frames");
  EXPECT_DOUBLE_EQ(j["phasesMs"]["total"]["median"].get<double>(), 20.0);
  EXPECT_DOUBLE_EQ(j["phasesMs"]["total"]["p95"].get<double>(), 30.0);
  EXPECT_DOUBLE_EQ(j["phasesMs"]["total"]["max"].get<double>(), 30.0);
  EXPECT_DOUBLE_EQ(j["phasesMs"]["render"]["median"].get<double>(), 10.0);
  EXPECT_DOUBLE_EQ(j["drawCalls"]["median"].get<double>(), 70.0);
  EXPECT_DOUBLE_EQ(j["fps"]["atMedianFrame"].get<double>(), 50.0);
  EXPECT_EQ(j["quality"], "Medium");
  EXPECT_GT(j["memory"]["peakResidentMiB"].get<double>(), 0.0);
}

// Pipelined frames have no phases of their own (nothing waited for the driver): they must not dilute the
// split frames' phases, and get their own spread of whole-frame times.
TEST(FrameProfiler, PipelinedFramesAreSummedApartFromTheSplitOnes) {
  FrameProfiler profiler(8);
  auto frame = [](double ms, double gpuMs, bool pipelined) {
    FrameSample s;
    s.total = ms / 1000.0;
    s.gpu = gpuMs / 1000.0;
    s.racing = true;
    s.pipelined = pipelined;
    return s;
  };
  profiler.Add(frame(20, 8, false));
  profiler.Add(frame(22, 9, false));
  profiler.Add(frame(12, 0, true));
  profiler.Add(frame(14, 0, true));
  profiler.Add(frame(13, 0, true));
  Json j = profiler.Summary(Json::object());
  EXPECT_EQ(j["sampledFrames"], 2);
  EXPECT_EQ(j["pipelinedFrames"], 3);
  EXPECT_DOUBLE_EQ(j["phasesMs"]["gpu"]["median"].get<double>(), 8.0);
  EXPECT_DOUBLE_EQ(j["phasesMs"]["total"]["max"].get<double>(), 22.0);
  EXPECT_DOUBLE_EQ(j["pipelinedMs"]["median"].get<double>(), 13.0);
  EXPECT_DOUBLE_EQ(j["pipelinedMs"]["max"].get<double>(), 14.0);
  // Blocks alternate, split first, so a short run still has split frames.
  EXPECT_FALSE(FrameProfiler::Pipelines(0));
  EXPECT_FALSE(FrameProfiler::Pipelines(FrameProfiler::kBlock - 1));
  EXPECT_TRUE(FrameProfiler::Pipelines(FrameProfiler::kBlock));
  EXPECT_FALSE(FrameProfiler::Pipelines(2 * FrameProfiler::kBlock));
}

TEST(FrameProfiler, WithNoRacingFramesEveryFrameCounts) {
  FrameProfiler profiler(8);
  FrameSample s;
  s.total = 0.040;
  profiler.Add(s);
  Json j = profiler.Summary(Json::object());
  EXPECT_EQ(j["sampled"], "every frame");
  EXPECT_DOUBLE_EQ(j["phasesMs"]["total"]["median"].get<double>(), 40.0);
}

}  // namespace
}  // namespace hl
