// One frame of a busy race HUD and menu over it: 150 images (sprites, sliced panels, filled gauges, a radial
// speedometer), 40 texts and a clipped scroll list of 30 rows, at 1280x720. Measured with the null renderer
// (layout, text and batching) and with OpenGL on a windowless context, with the heap allocations a frame
// makes once warm (goal: none) and the interface draw calls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "AllocationCounter.h"
#include "content/ui/GameSprites.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"

namespace {

using namespace hl;

// With both anchors and the pivot at zero, `pos` is the offset from the parent's zero corner and
// `size` is the actual size, whatever the parent measures.
RectTransform* Place(Transform& parent, Vector2 pos, Vector2 size) {
  auto* r = GameObject::Create("e", &parent)->AddComponent<RectTransform>();
  r->anchorMin = r->anchorMax = r->pivot = Vector2(0.0f);
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return r;
}

// Registers the sprites before building, since the images below refer to them by name. The canvas
// root comes before the elements, which are parented to it.
void BuildHud() {
  RegisterGameSprites();
  GameObject::Create("Main Camera")->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  GameObject* root = GameObject::Create("hud");
  root->AddComponent<RectTransform>();
  root->AddComponent<CanvasScaler>();
  root->AddComponent<Canvas>();
  const char* icons[] = {"coin", "pause", "nitro", "star", "camera", "arrow_left", "arrow_right"};
  for (int i = 0; i < 120; ++i) {
    // Twenty columns by six rows at a pitch of 60: image 0 sits at (0, 0) and image 119 at (1140,
    // 300).
    auto* img = Place(root->transform(), {(i % 20) * 60.0f, (i / 20) * 60.0f}, {50, 50})
                    ->gameObject()
                    ->AddComponent<Image>();
    img->sprite = i % 4 == 0 ? "panel" : icons[i % 7];
    img->type = i % 4 == 0 ? Image::Type::Sliced : Image::Type::Simple;
    // Picks 5, 15, 25 and so on, twelve in all. They are odd, so none of the sliced panels, which
    // are multiples of four, is overwritten. Image 5 becomes radial, 15 horizontal, and so on in
    // turn.
    if (i % 10 == 5) {
      img->type = Image::Type::Filled;
      img->fillMethod = i % 20 == 5 ? Image::FillMethod::Radial360 : Image::FillMethod::Horizontal;
      img->SetFillAmount(0.6f);
    }
  }
  for (int i = 0; i < 40; ++i) {
    auto* t = Place(root->transform(), {(i % 8) * 150.0f, 400 + (i / 8) * 40.0f}, {140, 36})
                  ->gameObject()
                  ->AddComponent<Text>();
    t->text = "Lap " + std::to_string(i) + " 01:23.45";
    // Cycles through sizes 14, 20, 26 and 32, so the text work covers several glyph sizes.
    t->fontSize = 14 + i % 4 * 6;
    t->alignment = TextAnchor::MiddleCenter;
  }
  RectTransform* view = Place(root->transform(), {900, 100}, {300, 250});
  view->gameObject()->AddComponent<RectMask2D>();
  for (int i = 0; i < 30; ++i) {
    // Rows start at y = -600, well outside the 250-high view. Row 15 lands at 0 and row 21 at 240,
    // where the edge cuts it; only these seven overlap the view, and the other 23 are there to be
    // clipped away.
    RectTransform* row = Place(view->transform(), {0, i * 40.0f - 600}, {300, 36});
    auto* bg = row->gameObject()->AddComponent<Image>();
    bg->sprite = "button";
    bg->type = Image::Type::Sliced;
  }
}

// Steps untimed frames first, then counts allocations over the timed ones only. `window` is null
// for the null renderer, which has nothing to swap.
void Measure(benchmark::State& state, Engine& engine, const RenderSystem& r, Window* window) {
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
  long long before = hl::bench::gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    engine.Frame(0.02f);
    if (window) window->Swap();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(hl::bench::gAllocations.load() - before) / static_cast<double>(frames);
  // Read once after the loop, so these are the renderer's latest figures, not averages over the
  // run.
  state.counters["ui_draw_calls"] = r.stats().uiDrawCalls;
  state.counters["ui_triangles"] = r.stats().uiTriangles;
}

void BM_NullInterfaceFrame(benchmark::State& state) {
  Engine engine;
  auto& r = engine.AddSystem<NullRenderer>();
  BuildHud();
  Measure(state, engine, r, nullptr);
}
BENCHMARK(BM_NullInterfaceFrame)->Unit(benchmark::kMicrosecond);

void BM_GlInterfaceFrame(benchmark::State& state) {
  // Applies only if the variable is unset, so a caller can still choose another driver; it has to
  // come before the window opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions o;
  o.vsync = false;
  o.msaaSamples = 0;
  auto window = Window::Open(o);
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  {
    // Scoped so that the engine and its renderer are gone before the window that holds their
    // context.
    Engine engine;
    auto& r = engine.AddSystem<GlRenderer>();
    BuildHud();
    Measure(state, engine, r, window.get());
  }
}
// Timed by the wall clock so that rendering done off the main thread is included.
BENCHMARK(BM_GlInterfaceFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
