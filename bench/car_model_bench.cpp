// The garage's car models: what one costs to put together and what it costs to draw.
//
// BM_BuildCar/<i>: builds car i of the catalogue (body, mounts, collider, shadow), destroys it again and
// steps one empty frame.
// Counters, per car:
//   body_tris   the triangles of the model as the garage shows it without wheels (body, canopy, glows,
//               decal spots, the shadow spot);
//   car_tris    the same with the stock wheel set on its four anchors: what a race draws per opponent,
//               before the race's brake lamps;
//   renderers   the mesh renderers of the model with its wheels;
//   draws       their sub-meshes: the draw calls the car costs when all of it is in view.
// No renderer: no uploads are measured. The physics world is there so the collider and body register.
//
// Run it pinned to two cores on a quiet machine: `taskset -c 0,1 build/car_model_bench`.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/TextureLibrary.h"
#include "content/cars/CarModels.h"
#include "content/cars/WheelSetModels.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/DataFolder.h"
#include "progress/CarCatalog.h"

namespace {

using namespace hl;

struct Drawn {
  long long triangles = 0;
  long long renderers = 0;
  long long draws = 0;
};

Drawn Count(GameObject& root) {
  std::vector<MeshRenderer*> parts;
  root.GetComponentsInChildren(parts, true);
  Drawn d;
  for (MeshRenderer* r : parts) {
    if (!r->mesh) continue;
    d.triangles += r->mesh->triangleCount();
    ++d.renderers;
    d.draws += r->mesh->subMeshCount();
  }
  return d;
}

class CarFixture {
 public:
  CarFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hl-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder = pattern;
    DataFolder::Set(folder);
    engine.AddSystem<PhysicsWorld>();
    catalog.LoadDefault(TextureLibrary::Get);
  }
  ~CarFixture() {
    DataFolder::Set("");
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }

  Engine engine;
  std::string folder;
  CarCatalog catalog;
};

void BM_BuildCar(benchmark::State& state) {
  CarFixture f;
  const CarModelEntry* entry = f.catalog.Entry(static_cast<int>(state.range(0)));
  if (!entry) {
    state.SkipWithError("the catalogue has no such car");
    return;
  }
  for (auto _ : state) {
    GameObject* car = CarModels::Build(*entry, nullptr);
    benchmark::DoNotOptimize(car);
    Destroy(car);
    f.engine.Frame(0.02f);  // the destroy takes effect at the frame's end
  }
  GameObject* car = CarModels::Build(*entry, nullptr);
  const Drawn body = Count(*car);
  GameObject* wheels = WheelSetModels::Build(0, nullptr);
  const Drawn set = Count(*wheels);
  state.counters["body_tris"] = static_cast<double>(body.triangles);
  state.counters["car_tris"] = static_cast<double>(body.triangles + set.triangles);
  state.counters["renderers"] = static_cast<double>(body.renderers + set.renderers);
  state.counters["draws"] = static_cast<double>(body.draws + set.draws);
  state.SetLabel(entry->car->car_Name);
}
BENCHMARK(BM_BuildCar)->DenseRange(0, 5);

}  // namespace

BENCHMARK_MAIN();
