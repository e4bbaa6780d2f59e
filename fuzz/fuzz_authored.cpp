// Feeds arbitrary bytes to one loader of the authored data (HL_FUZZ_LOADER picks which: the track, the race
// layout, the modes, the cars, the customization inventory or the ad settings). Beyond "no crash", whatever
// a loader accepts is used as the game uses it next: a track or a layout that loads is also built, in a
// headless engine with its physics, and then destroyed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "content/GameLayers.h"
#include "content/TextureLibrary.h"
#include "content/tracks/RaceLayoutBuilder.h"
#include "content/tracks/TrackLoader.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/sdk/AdsSettings.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/TextFile.h"
#include "progress/CarCatalog.h"
#include "progress/ModeCatalog.h"

namespace {

enum class Loader { Track, Layout, Modes, Cars, Inventory, Ads };
constexpr Loader kLoader = Loader::HL_FUZZ_LOADER;

struct World {
  hl::Engine engine;
  hl::TrackDesc arcade;  // the environment Arcade layouts are placed on
  std::string carsText, inventoryText;
  World() {
    engine.AddSystem<hl::PhysicsWorld>();
    hl::GameLayers::RegisterLayerNames();
    std::string error;
    if (!hl::TrackLoader::LoadTrackFile(hl::ContentPaths::PathFor("tracks/arcade.json"), arcade, error))
      std::abort();
    carsText = hl::TextFile::Read(hl::ContentPaths::PathFor("cars.json")).text;
    inventoryText = hl::TextFile::Read(hl::ContentPaths::PathFor("inventory.json")).text;
  }
};

World* gWorld = nullptr;
// HL_FUZZ_VERBOSE=1 says what became of each input (to check that the seeds load and build).
const bool gVerbose = std::getenv("HL_FUZZ_VERBOSE") != nullptr;

// What a builder made goes at the end of the frame, as in the game.
void BuildAndDestroy(hl::GameObject* root, const std::string& error) {
  if (gVerbose) std::fprintf(stderr, "%s\n", root ? "built" : ("not built: " + error).c_str());
  if (root) hl::Destroy(root);
  gWorld->engine.Frame(1.0f / 60.0f);
}

void Run(std::string_view text) {
  std::string error;
  switch (kLoader) {
    case Loader::Track: {
      hl::TrackDesc desc;
      if (hl::TrackLoader::ParseTrackText(text, "fuzz.json", desc, error)) {
        hl::GameObject* root = hl::RaceLayoutBuilder::BuildEnvironment(desc, error);
        BuildAndDestroy(root, error);
      }
      break;
    }
    case Loader::Layout: {
      hl::LayoutDesc desc;
      if (!hl::TrackLoader::ParseLayoutText(text, "Fuzz_1.json", desc, error)) break;
      const hl::TrackDesc* env = desc.mode == hl::ModeType::Arcade ? &gWorld->arcade : nullptr;
      hl::GameObject* root = hl::RaceLayoutBuilder::BuildLayout(desc, env, error);
      BuildAndDestroy(root, error);
      break;
    }
    case Loader::Modes: {
      hl::ModeCatalog modes;
      modes.LoadFromText(text, "modes.json", &error);
      break;
    }
    case Loader::Cars:
    case Loader::Inventory: {
      hl::CarCatalog cars;
      const bool carsFuzzed = kLoader == Loader::Cars;
      cars.LoadFromText(carsFuzzed ? text : std::string_view(gWorld->carsText), "cars.json",
                        carsFuzzed ? std::string_view(gWorld->inventoryText) : text, "inventory.json",
                        hl::TextureLibrary::Get, &error);
      break;
    }
    case Loader::Ads:
      hl::AdsSettings::Parse(text, "ads.json");
      break;
  }
  if (gVerbose && !error.empty()) std::fprintf(stderr, "refused: %s\n", error.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hl::Debug::SetEchoLevel(hl::LogLevel::Error);
  gWorld = new World();  // lives for the whole run
  // Above every level: each refusal would be a line of output, thousands a second.
  hl::Debug::SetEchoLevel(static_cast<hl::LogLevel>(static_cast<int>(hl::LogLevel::Error) + 1));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  hl::Debug::ClearDiagnostics();
  return 0;
}
