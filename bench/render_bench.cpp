// One rendered frame of a track-like scene: 400 lit boxes in a corridor, a ground plane, a sky, fog, two
// particle effects and a strip of skid marks, seen by a chase camera at 1280×720. Measured with the null
// renderer (culling, sorting, particle simulation) and with OpenGL on a windowless context (Mesa llvmpipe),
// with the heap allocations a frame makes once everything is uploaded (goal: none) and the draw counters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkidMarks.h"
#include "platform/render/StaticBatching.h"
#include "platform/window/Window.h"

namespace {

using namespace hl;

// Fills the engine the caller has just made with the same scene on each call, so runs differ only
// in `batch` and in the renderer. Both benchmarks add their renderer before calling this.
void BuildScene(bool batch) {
  auto cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->farClipPlane = 700.0f;
  cam->transform().SetPosition({0, 3, -6});
  cam->transform().LookAt({0, 0, 20});
  GameObject::Create("sun")->AddComponent<Light>()->transform().SetEulerAngles({50, 30, 0});
  RenderSettings::skybox =
      Material::Skybox({0.2f, 0.4f, 0.9f, 1}, {0.8f, 0.85f, 0.9f, 1}, {0.3f, 0.3f, 0.3f, 1});
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogEndDistance = 400.0f;
  GameObject* env = GameObject::Create("env");
  auto box = MeshBuilder::Box({1, 2, 1});
  std::shared_ptr<Material> mats[4];
  // Red steps through 0.2, 0.4, 0.6 and 0.8, giving four distinct materials for the walls to
  // share.
  for (int i = 0; i < 4; ++i) mats[i] = std::make_shared<Material>(Color(0.2f * i + 0.2f, 0.5f, 0.6f, 1));
  for (int i = 0; i < 400; ++i) {
    GameObject* go = GameObject::Create("wall", &env->transform());
    // Integer division puts the boxes in facing pairs: 0 and 1 stand at x = -6 and 6 with z = 0,
    // and box 399 at x = 6, z = 398.
    go->transform().SetPosition({(i % 2 ? 6.0f : -6.0f), 1, static_cast<float>(i / 2) * 2.0f});
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = box;
    r->SetMaterial(mats[i % 4]);
    r->isStatic = true;
  }
  auto* ground = GameObject::Create("ground", &env->transform())->AddComponent<MeshRenderer>();
  ground->mesh = MeshBuilder::Plane({40, 800}, 4, 40);
  ground->SetMaterial(mats[0]);
  // Combining has to wait until the walls are parented under `env` and marked static. The smoke
  // and skid marks are created later, outside `env`, so they stay out of it.
  if (batch) StaticBatching::Combine(env);
  for (int k = 0; k < 2; ++k) {
    auto* fx = GameObject::Create("smoke")->AddComponent<ParticleSystem>();
    fx->transform().SetPosition({k ? 1.0f : -1.0f, 0.3f, 2});
    fx->emission.rateOverTime = 60;
    fx->startLifetime = 2;
    fx->startSpeed = 1;
    fx->simulationSpace = ParticleSpace::World;
  }
  auto* skids = GameObject::Create("skids")->AddComponent<SkidMarks>();
  int last = -1;
  // Each call gets the index returned by the one before, which joins the marks into one strip; -1
  // starts it with no predecessor. The last mark lies at z = 89.7.
  for (int i = 0; i < 300; ++i) last = skids->AddSkidMark({0.8f, 0, i * 0.3f}, Vec3::up, 0.8f, last);
}

void Measure(benchmark::State& state, Engine& engine, const RenderSystem& r, Window* window) {
  for (int i = 0; i < 30; ++i) engine.Frame(0.02f);  // past every Start, buffers grown, effects full
  // The baseline is read after the warm-up, so first-use allocations don't count against the timed
  // frames.
  long long before = hl::bench::gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    engine.Frame(0.02f);
    if (window) window->Swap();
    ++frames;
  }
  // This is a mean, so rare allocations show as a fraction: 5 over 1,000 frames gives 0.005.
  state.counters["allocs_per_frame"] =
      static_cast<double>(hl::bench::gAllocations.load() - before) / static_cast<double>(frames);
  state.counters["draw_calls"] = r.stats().drawCalls;
  state.counters["triangles"] = r.stats().triangles;
}

void BM_NullRenderFrame(benchmark::State& state) {
  Engine engine;
  auto& r = engine.AddSystem<NullRenderer>();
  BuildScene(state.range(0) != 0);
  Measure(state, engine, r, nullptr);
  // These settings are static and outlive the engine, so without the reset this sky and fog would
  // carry over into whatever runs next.
  RenderSettings::Reset();
}
BENCHMARK(BM_NullRenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GlRenderFrame(benchmark::State& state) {
  // The final 0 keeps a driver already set in the environment. This must precede `Window::Open`,
  // which needs the driver chosen.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions o;
  // With vsync on, `Swap` could wait for the display and the timing would show the refresh
  // interval.
  o.vsync = false;
  o.msaaSamples = 0;
  auto window = Window::Open(o);
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  {
    // The inner scope destroys the engine and its renderer while the window's OpenGL context still
    // exists.
    Engine engine;
    auto& r = engine.AddSystem<GlRenderer>();
    BuildScene(state.range(0) != 0);
    Measure(state, engine, r, window.get());
    RenderSettings::Reset();
  }
}
// Wall time is used because a software rasterizer works on threads of its own, which the main
// thread's CPU time would miss.
BENCHMARK(BM_GlRenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
