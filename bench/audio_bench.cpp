// One frame with the asset, scene and audio systems in place: 200 looping sources playing through the
// silent backend, 20 of them firing a one-shot every frame (goal: no heap allocation once warmed up).
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scenes/SceneSystem.h"

namespace {

using namespace hl;

class Revver : public Component {
 public:
  AudioClipPtr shot;
  bool fires = false;
  void Update() override {
    auto* s = GetComponent<AudioSource>();
    s->SetPitch(1.0f + 0.5f * static_cast<float>(Time::frameCount() % 4) / 4.0f);
    if (fires) s->PlayOneShot(shot, 0.5f);
  }
};

void BM_AudioFrame(benchmark::State& state) {
  Engine engine;
  engine.AddSystem<AssetSystem>();
  engine.AddSystem<SceneSystem>();
  engine.AddSystem<AudioSystem>();
  auto loop = AudioClip::FromFloat("Engine", 1, 22050, std::vector<float>(22050, 0.0f));
  auto shot = AudioClip::FromFloat("Hit", 1, 22050, std::vector<float>(2205, 0.0f));
  const int sources = static_cast<int>(state.range(0));
  for (int i = 0; i < sources; ++i) {
    GameObject* go = GameObject::Create("car");
    go->AddComponentWith<AudioSource>([&](AudioSource& s) {
      s.SetClip(loop);
      s.SetLoop(true);
    });
    go->AddComponentWith<Revver>([&](Revver& r) {
      r.shot = shot;
      r.fires = i % 10 == 0;
    });
  }
  for (int i = 0; i < 60; ++i) engine.Frame(0.02f);  // every one-shot voice slot in use once
  long long before = hl::bench::gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    engine.Frame(0.02f);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(hl::bench::gAllocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_AudioFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
