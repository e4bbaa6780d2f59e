// A frame of the OpenAL backend on a loopback device: 48 looping voices with their pitch changed every
// frame, one-shots started and ended on 8 more, then the frame's Update and 20 ms of mixing (goal: no heap
// allocation in our code once the sources exist).
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "platform/audio/OpenALBackend.h"

namespace {

using namespace hl;

void BM_OpenALFrame(benchmark::State& state) {
  std::unique_ptr<OpenALBackend> out = OpenALBackend::CreateLoopback(48000);
  if (!out) {
    state.SkipWithError("no ALC_SOFT_loopback device");
    return;
  }
  auto loop = AudioClip::FromFloat("Engine", 1, 22050, std::vector<float>(22050, 0.1f));
  auto shot = AudioClip::FromFloat("Hit", 1, 22050, std::vector<float>(2205, 0.1f));
  std::vector<VoiceId> loops, shots;
  for (int i = 0; i < 48; ++i) {
    loops.push_back(out->CreateVoice());
    out->SetClip(loops.back(), loop);
    out->SetLoop(loops.back(), true);
    out->SetGain(loops.back(), 0.01f);
    out->Play(loops.back());
  }
  for (int i = 0; i < 8; ++i) shots.push_back(out->CreateVoice());
  std::vector<float> mix(960);
  long long frame = 0;
  auto step = [&] {
    for (std::size_t i = 0; i < loops.size(); ++i)
      out->SetPitch(loops[i], 1.0f + 0.1f * static_cast<float>((frame + static_cast<long long>(i)) % 8));
    VoiceId v = shots[static_cast<std::size_t>(frame % 8)];
    out->SetClip(v, shot);
    out->Play(v);
    out->Update(0.02f);
    out->Render(960, mix.data());
    ++frame;
  };
  for (int i = 0; i < 60; ++i) step();  // every source made once
  long long before = hl::bench::gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(hl::bench::gAllocations.load() - before) / static_cast<double>(frames);
  state.counters["sources"] = out->SourceCount();
}
BENCHMARK(BM_OpenALFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
