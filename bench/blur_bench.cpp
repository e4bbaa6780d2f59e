// The blurred menu background at 1280×720 on a windowless OpenGL context (Mesa llvmpipe): a blur camera
// draws a few boxes into its screen-sized target and the screen shows that target on a full-view quad,
// once plainly (Arg 0) and once through the nine-tap Gaussian blur material (Arg 1). The difference is what
// the blur costs a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "AllocationCounter.h"
#include "environment/BlurRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/window/Window.h"

namespace {

using namespace hl;

// Splits the picture over two cameras with disjoint layer masks. The blur camera draws only layer
// 8, the boxes, and the main camera only layer 9, the quad, so the boxes reach the screen only
// through the quad's material.
void BuildScene(bool blur, int w, int h) {
  auto* blurCam = GameObject::Create("BlurCamera")->AddComponent<Camera>();
  blurCam->clearFlags = CameraClearFlags::SolidColor;
  blurCam->cullingMask = 1 << 8;
  for (int i = 0; i < 20; ++i) {
    GameObject* box = GameObject::Create("box");
    box->layer = 8;
    // Integer division makes four rows of five: box 7 is column 2, row 1, at x 0, y -0.5, z 8.7.
    box->transform().SetPosition({(i % 5) * 2.0f - 4.0f, (i / 5) * 1.5f - 2.0f, 8.0f + i * 0.1f});
    auto* r = box->AddComponent<MeshRenderer>();
    r->mesh = MeshBuilder::Box({1, 1, 1});
    r->SetMaterial(std::make_shared<Material>(Color(i * 0.05f, 1 - i * 0.05f, 0.5f, 1)));
  }
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->cullingMask = 1 << 9;
  auto shown =
      std::make_shared<Material>(Colors::White, blur ? Material::Shader::Blur : Material::Shader::Unlit);
  // The height that a 60 degree vertical field of view covers at distance d, about 5.77. The
  // quad's width follows from the window's aspect ratio, about 10.26 at 1280×720.
  const float d = 5.0f, vh = 2.0f * d * std::tan(30.0f * Mathf::Deg2Rad);
  GameObject* quad = GameObject::Create("Background");
  quad->layer = 9;
  quad->transform().SetPosition({0, 0, d});
  auto* qr = quad->AddComponent<MeshRenderer>();
  qr->mesh = MeshBuilder::Quad({vh * static_cast<float>(w) / static_cast<float>(h), vh});
  qr->SetMaterial(shown);
  GameObject::Create("Blur")->AddComponentWith<BlurRenderer>([&](BlurRenderer& b) {
    b.blurCamera = blurCam;
    b.blurMaterial = shown;
  });
}

void BM_GlBlurredBackground(benchmark::State& state) {
  // Must come before the window opens. The last argument 0 keeps a driver already chosen in the
  // environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions o;
  // With vsync on, Swap could wait for the display and the wait would count as frame time.
  o.vsync = false;
  o.msaaSamples = 0;
  auto window = Window::Open(o);
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  Screen::SetSize(window->width(), window->height());
  {
    // This scope destroys the engine and its renderer before the screen is reset and while the
    // window still exists.
    Engine engine;
    auto& r = engine.AddSystem<GlRenderer>();
    BuildScene(state.range(0) != 0, window->width(), window->height());
    // Warm-up frames, so first-use allocations stay out of the count.
    for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
    long long before = hl::bench::gAllocations.load(), frames = 0;
    for (auto _ : state) {
      engine.Frame(0.02f);
      window->Swap();
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(hl::bench::gAllocations.load() - before) / static_cast<double>(frames);
    state.counters["draw_calls"] = r.stats().drawCalls;
  }
  Screen::Reset();
}
// Wall time is used because llvmpipe rasterises on worker threads, which the main thread's CPU
// time would miss.
BENCHMARK(BM_GlBlurredBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
