/*
 * Stores frame samples while the game runs and boils them down to one JSON object at the end.
 * Summary keeps the racing samples if there are any, parts them into split and pipelined lists,
 * then copies one member at a time into a plain vector for the spread figures. Times stay in
 * seconds until they are written out, where a scale of 1000 makes them milliseconds.
 */
#include "app/FrameProfiler.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace hl {
namespace {

// The field must include its colon, because the key is compared as a whole word. The file gives
// kB, so 204800 comes back as 200.
double StatusMiB(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == field) {
      double kib = 0;
      in >> kib;
      return kib / 1024.0;
    }
    // Skips the rest of the line so that the next read lands on a key, not on a value.
    in.ignore(1 << 12, '\n');
  }
  return -1;
}

// An empty list gives an empty object, not zeros that could pass for measurements. Scaling comes
// before rounding to three decimals, so 0.0166667 s is written as 16.667 ms.
Json Spread(const std::vector<double>& values, double scale) {
  Json j = Json::object();
  if (values.empty()) return j;
  double sum = 0, most = 0;
  for (double v : values) {
    sum += v;
    most = std::max(most, v);
  }
  auto round = [](double v) { return std::round(v * 1000.0) / 1000.0; };
  j["median"] = round(FrameProfiler::Percentile(values, 0.5) * scale);
  j["p95"] = round(FrameProfiler::Percentile(values, 0.95) * scale);
  j["mean"] = round(sum / static_cast<double>(values.size()) * scale);
  j["max"] = round(most * scale);
  return j;
}

}  // namespace

FrameProfiler::FrameProfiler(std::size_t capacity) { samples.reserve(capacity); }

void FrameProfiler::Add(const FrameSample& sample) {
  ++frames;
  if (samples.size() < samples.capacity()) samples.push_back(sample);
}

void FrameProfiler::MarkFirstFrame(Clock::time_point at) {
  // Called for every recorded frame; a mark that is no longer negative is already set and stays.
  if (firstFrame >= 0) return;
  firstFrame = std::chrono::duration<double>(at - start).count();
  firstFrameCpu = ProcessCpuSeconds();
}

double FrameProfiler::ProcessCpuSeconds() {
  timespec t{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FrameProfiler::MarkFirstRaceFrame(Clock::time_point at) {
  if (firstRaceFrame < 0) firstRaceFrame = std::chrono::duration<double>(at - start).count();
}

// Takes its own copy because nth_element reorders the list.
double FrameProfiler::Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  // With ten values, 0.5 gives rank 5 and 0.95 gives ceil(9.5) = 10, which become indexes 4 and 9.
  // The clamp lets a fraction of 0 pick the smallest value instead of stepping below index 0.
  auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  rank = std::clamp<std::size_t>(rank, 1, values.size()) - 1;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
  return values[rank];
}

double FrameProfiler::PeakResidentMiB() { return StatusMiB("VmHWM:"); }
double FrameProfiler::ResidentMiB() { return StatusMiB("VmRSS:"); }

Json FrameProfiler::Summary(const Json& extra) const {
  const bool anyRacing = std::any_of(samples.begin(), samples.end(), [](auto& s) { return s.racing; });
  std::vector<const FrameSample*> used, piped;
  for (const FrameSample& s : samples)
    if (s.racing || !anyRacing) (s.pipelined ? piped : used).push_back(&s);
  auto columnOf = [](const std::vector<const FrameSample*>& list, auto member) {
    std::vector<double> v;
    for (const FrameSample* s : list) v.push_back(static_cast<double>(s->*member));
    return v;
  };
  auto column = [&](auto member) { return columnOf(used, member); };
  Json j = Json::object();
  // Counts every frame added, so it can exceed sampledFrames, which leaves out pipelined, unkept
  // and, in a race, non-racing ones.
  j["frames"] = frames;
  j["sampledFrames"] = used.size();
  j["sampled"] = anyRacing ? "racing frames" : "every frame";
  // A mark that was never reached is still -1 and shows up as -1000.
  j["startup"] = {{"firstFrameMs", std::round(firstFrame * 1000.0)},
                  {"firstRaceFrameMs", std::round(firstRaceFrame * 1000.0)},
                  {"cpuMsToFirstFrame", std::round(firstFrameCpu * 1000.0)}};
  Json phases = Json::object();
  phases["logic"] = Spread(column(&FrameSample::logic), 1000.0);
  phases["physics"] = Spread(column(&FrameSample::physics), 1000.0);
  phases["render"] = Spread(column(&FrameSample::render), 1000.0);
  phases["gpu"] = Spread(column(&FrameSample::gpu), 1000.0);
  phases["present"] = Spread(column(&FrameSample::present), 1000.0);
  phases["total"] = Spread(column(&FrameSample::total), 1000.0);
  phases["cpu"] = Spread(column(&FrameSample::cpu), 1000.0);
  j["phasesMs"] = phases;
  j["pipelinedFrames"] = piped.size();
  j["pipelinedMs"] = Spread(columnOf(piped, &FrameSample::total), 1000.0);
  j["pipelinedCpuMs"] = Spread(columnOf(piped, &FrameSample::cpu), 1000.0);
  std::vector<double> totals = column(&FrameSample::total);
  const double median = Percentile(totals, 0.5), p95 = Percentile(totals, 0.95);
  // Dividing 10 and then by 10 again keeps one decimal: a 0.016 s frame gives 62.5. Without
  // samples the percentile is 0, and the test avoids dividing by it.
  j["fps"] = {{"atMedianFrame", median > 0 ? std::round(10.0 / median) / 10.0 : 0.0},
              {"atP95Frame", p95 > 0 ? std::round(10.0 / p95) / 10.0 : 0.0}};
  j["drawCalls"] = Spread(column(&FrameSample::drawCalls), 1.0);
  j["triangles"] = Spread(column(&FrameSample::triangles), 1.0);
  j["memory"] = {{"peakResidentMiB", std::round(PeakResidentMiB())},
                 {"residentMiB", std::round(ResidentMiB())}};
  // Merged last, so a caller's key replaces a figure of the same name.
  for (auto it = extra.begin(); it != extra.end(); ++it) j[it.key()] = it.value();
  return j;
}

}  // namespace hl
