// One frame of the engine with 2,000 objects, each with one updating component (goal: under 0.2 ms),
// and the heap allocations such a frame makes once the scene is built (goal: none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {

using namespace hl;

class Spinner : public Component {
 public:
  float angle = 0.0f;
  void Update() override {
    angle += 90.0f * Time::deltaTime();
    if (angle > 360.0f) angle -= 360.0f;
  }
};

class Ticker : public Component {
 public:
  int ticks = 0;
  Routine Run() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
  void Start() override { StartCoroutine(Run()); }
};

void BuildScene(int objects, bool withRoutines) {
  for (int i = 0; i < objects; ++i) {
    GameObject* go = GameObject::Create("obj");
    go->AddComponent<Spinner>();
    if (withRoutines && i % 10 == 0) go->AddComponent<Ticker>();
  }
}

void BM_EngineFrame(benchmark::State& state) {
  Engine engine;
  BuildScene(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);  // past every Start
  long long before = hl::bench::gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    engine.Frame(0.02f);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(hl::bench::gAllocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_EngineFrame)->Args({2000, 0})->Args({2000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
