// A frame of the tween system with 1,000 running tweens of mixed kinds, and the heap allocations such a
// frame makes once the tweens are running (goal: none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace {

using namespace hl;

// Gives each tween its own object and spreads the five kinds evenly: an argument of 1000 makes 200
// of each.
void BM_TweenFrame(benchmark::State& state) {
  Engine engine;
  engine.AddSystem<TweenSystem>();
  const int count = static_cast<int>(state.range(0));
  int counted = 0;
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("t");
    switch (i % 5) {
      case 0:
        // Like the other four kinds, this loops without end, so the load stays constant however
        // many frames are timed. Played once, the one-second scale tweens would be over after 50
        // frames of 0.02 s.
        Tweens::Move(go->transform(), {10, 0, 0}, 2.0f).SetLoops(-1, LoopType::Yoyo);
        break;
      case 1:
        Tweens::Scale(go->transform(), 2.0f, 1.0f).SetEase(Ease::OutBack).SetLoops(-1);
        break;
      case 2:
        Tweens::Fill(*go->AddComponent<Image>(), 0.0f, 3.0f).SetLoops(-1, LoopType::Yoyo);
        break;
      case 3:
        // The callback writes to a local by reference, which is valid here because the frames that
        // call it run inside this function.
        Tweens::Count(0, 100000, 5.0f, [&counted](int v) { counted = v; }).SetLoops(-1);
        break;
      case 4:
        Tweens::Path(go->transform(), {{5, 0, 0}, {5, 5, 0}, {0, 5, 0}}, 4.0f, PathType::CatmullRom)
            .SetLoops(-1)
            .OnWaypointChange([&counted](int k) { counted += k; });
        break;
    }
  }
  // These frames keep start-up work and its allocations out of the baseline read next.
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);  // past every start
  long long before = hl::bench::gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    engine.Frame(0.02f);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(hl::bench::gAllocations.load() - before) / static_cast<double>(frames);
  // Marks the callbacks' result as used, so the compiler can't discard their writes.
  benchmark::DoNotOptimize(counted);
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
