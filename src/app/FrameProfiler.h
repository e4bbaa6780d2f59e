#pragma once
// Collects one timing sample per windowed frame for --perf-report and sums them up as medians and 95th
// percentiles. Room for every frame is reserved up front, so recording allocates nothing; frames past that
// room are counted but not kept.
//
// A frame's phases: game logic, physics and render submission as the engine measured them, then the
// driver: `gpu` is glFinish (Mesa's rasteriser threads finishing the frame), `present` the buffer swap
// (under Xvfb, copying the picture to the X server). Waiting for the driver after every frame keeps the
// card from working on one frame while the game prepares the next, so the frames alternate in blocks:
// split frames (timed phase by phase, with glFinish) and pipelined ones (no glFinish, only the whole
// frame timed), and the summary gives both.
#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/storage/Json.h"

namespace hl {

struct FrameSample {
  double logic = 0, physics = 0, render = 0, gpu = 0, present = 0, total = 0;  // seconds
  // Processor time of the whole process over the frame, the rasteriser's threads included: unlike the
  // wall-clock phases it hardly moves when other programs share the cores.
  double cpu = 0;
  int drawCalls = 0, triangles = 0;
  bool racing = false;     // the race was under way (not loading, not the start sequence, not the result)
  bool pipelined = false;  // no glFinish: only `total` (and cpu) mean anything
};

class FrameProfiler {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameProfiler(std::size_t capacity);

  void Add(const FrameSample& sample);
  // Whether the frame with this number is to be pipelined: blocks of kBlock frames, split ones first.
  static constexpr long long kBlock = 30;
  static bool Pipelines(long long frame) { return (frame / kBlock) % 2 == 1; }
  // Start-up marks, in seconds since `start`: the first frame shown, the first with the race scene up.
  void MarkFirstFrame(Clock::time_point at);  // also notes the processor time spent until then
  void MarkFirstRaceFrame(Clock::time_point at);

  // {"frames", "sampledFrames", "startup": {...}, "phases": {name: {median, p95, mean, max}} in ms,
  //  "pipelinedMs": {...}, "fps": {...}, "drawCalls": {...}, "triangles": {...}, "memory": {...}}. The
  // percentiles cover the racing frames when there are any, else every frame; the phases the split frames,
  // "pipelinedMs" the whole time of the pipelined ones.
  Json Summary(const Json& extra) const;

  // The value below which `fraction` of `values` lie (nearest rank); 0 for an empty list.
  static double Percentile(std::vector<double> values, double fraction);
  // Peak and current resident set of this process in MiB, from /proc/self/status (-1 when unreadable).
  static double PeakResidentMiB();
  // Seconds of processor time this process has used, all threads.
  static double ProcessCpuSeconds();
  static double ResidentMiB();

  Clock::time_point start = Clock::now();

 private:
  std::vector<FrameSample> samples;
  long long frames = 0;
  double firstFrame = -1, firstRaceFrame = -1, firstFrameCpu = -1;
};

}  // namespace hl
