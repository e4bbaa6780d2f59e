// Whole races, headless, the way `--race Arcade:6 --autopilot` plays them: the player's car on the autopilot
// and the opponents on their pilots, every race component and the physics, on the real Arcade circuit.
//
// BM_RaceStep/<cars> runs the race in 50 Hz ticks of the engine: each is one fixed step (every FixedUpdate,
// then the physics world's step with its trigger and contact callbacks) and one pass of Update, LateUpdate
// and the null renderer; the benchmark's time is the whole tick (`tick_us`). Inside it, stopwatch systems
// clock the fixed step alone (`fixed_step_us`; goal: under 0.2 ms with six cars, 100x real time on one
// core), the physics world's step (`physics_us`: our adapter and Bullet) and Bullet's own simulation tick
// (`bullet_us`: collision detection, solver and integration, bracketed by Bullet's pre- and post-tick
// callbacks, i.e. bare Bullet stepping the very same world), and give the fixed step over bare Bullet
// (`fixed_over_bullet`). Run with 1, 6 and 12 cars: `fixed_us_per_car` should not grow with the count.
//
// BM_RaceStepGhost/<cars> is BM_RaceStep with a best-run ghost replaying beside the player (goal: within 2 %
// of BM_RaceStep). Every run records its own ghost, so both include the recording.
//
// BM_QuickRestart is the quick restart of a six-car race: from the press to the first light of the short
// countdown, as wall time of the frames it takes unpaced (`compute_ms`), the frames it takes (`frames`) and
// the time a 60 Hz window shows them in (`paced_ms`: the frames at 1/60 s, or the compute when longer;
// goal: under 300 ms).
//
// BM_RaceFrame/<cars> is the display frame at 60 Hz (a fixed step in five frames out of six).
// Both count heap allocations while racing (goal: none): `allocs_per_step`, `allocs_per_frame`.
//
// Six cars is Arcade 6 as authored (the player and five opponents). The other counts race the same layout
// with its opponent list cut or extended (cars cycling through the garage's models, one more start row each
// two cars). The race clock is held up so that no elimination round takes a car out while measuring.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "cameras/StartAnim.h"
#include "FreshGameState.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/GameScenes.h"
#include "content/RaceRun.h"
#include "content/tracks/TrackPrefabs.h"
#include "content/ui/GameSprites.h"
#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scenes/SceneSystem.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Json.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/UIEventSystem.h"
#include "race/BestRun.h"
#include "race/GameManager.h"
#include "race/GhostRun.h"
#include "race/PositionManager.h"
#include "race/RaceReport.h"
#include "vehicles/PathAutopilot.h"

namespace {

using namespace hl;
// The stopwatches read this thread's CPU time, as the benchmark's own CPU column does: on a busy machine
// the wall clock also counts the time the thread waited for a core.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::nanoseconds;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  }
};

constexpr float kStep = 0.02f;
constexpr const char* kRace = "Arcade:6";
constexpr int kAuthoredCars = 6;
// Measured steps: 30 s of racing from just after the start, through the pack, the bends and the boards.
constexpr int kMeasuredSteps = 1500;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Stopwatch laps taken inside the engine's frame.
struct Laps {
  Clock::time_point fixedStart, physicsStart, bulletStart;
  Clock::duration fixed{}, physics{}, bullet{};
};
Laps gLaps;

// The last system of all: its BeginFrame is the last thing before the frame's fixed step and its FixedStep
// the last thing in it, so the two bracket every FixedUpdate and every system's step.
class FixedStepLap final : public EngineSystem {
 public:
  void BeginFrame() override { gLaps.fixedStart = Clock::now(); }
  void FixedStep(float) override { gLaps.fixed += Clock::now() - gLaps.fixedStart; }
};
// Placed just before and just after the physics world in the system order, their fixed steps bracket its.
class PhysicsLapStart final : public EngineSystem {
 public:
  void FixedStep(float) override { gLaps.physicsStart = Clock::now(); }
};
class PhysicsLapEnd final : public EngineSystem {
 public:
  void FixedStep(float) override { gLaps.physics += Clock::now() - gLaps.physicsStart; }
};
void BulletPreTick(btDynamicsWorld*, btScalar) { gLaps.bulletStart = Clock::now(); }
void BulletPostTick(btDynamicsWorld*, btScalar) { gLaps.bullet += Clock::now() - gLaps.bulletStart; }

// Arcade 6 with `cars` - 1 opponents, written into a tracks folder of its own beside the circuit.
void WriteLayoutFor(int cars, const std::filesystem::path& tracks) {
  const std::filesystem::path source = ContentPaths::PathFor("tracks");
  std::filesystem::create_directories(tracks / "layouts");
  std::filesystem::copy_file(source / "arcade.json", tracks / "arcade.json");
  std::ifstream in(source / "layouts" / "Arcade_6.json");
  Json layout = Json::parse(in);
  Json opponents = Json::array();
  for (int i = 1; i < cars; ++i)
    opponents.push_back(
        {{"Car", "car/" + std::to_string(i % 6)}, {"PlayerName", "Rival " + std::to_string(i)}});
  layout["race"]["Opponents"] = opponents;
  for (Json& object : layout["objects"])
    if (object["type"] == "spawn") {
      object["count"] = cars;
      object["at"] = 80 + 10 * ((cars + 1) / 2 - 3);  // the grid grows backwards from the first row
    }
  std::ofstream(tracks / "layouts" / "Arcade_6.json") << layout.dump(2);
}

// A ten-minute ghost of Arcade 6. Where it drives does not change its cost: one pose set per step.
std::string WriteGhost(const std::filesystem::path& folder) {
  GhostRun ghost;
  ghost.layoutHash = TrackPrefabs::LayoutHash("race/Arcade/6");
  ghost.Reserve(BestRun::kMaxSteps);
  for (std::size_t i = 0; i < BestRun::kMaxSteps; ++i)
    ghost.Add({0.0f, 1.4f, static_cast<float>(i) * 0.8f},
              Quat::Euler(0.0f, static_cast<float>(i % 360), 0.0f));
  const std::string path = (folder / "bench.ghost").string();
  ghost.Save(path);
  return path;
}

// One game, as the headless runner makes it, racing with the given number of cars.
class RaceGame {
 public:
  explicit RaceGame(int cars, bool withGhost = false, bool tutorialsDone = false) {
    folder = FreshGameState("race-bench");
    if (folder.empty()) return;
    data = std::make_unique<GameData>();
    std::string error;
    if (!data->LoadAuthoredData(error)) {
      Fail(error);
      return;
    }
    engine = std::make_unique<Engine>();
    engine->AddSystem<InputSystem>();
    engine->AddSystem<UIEventSystem>();
    engine->AddSystem<SceneSystem>();
    engine->AddSystem<AssetSystem>();
    engine->AddSystem<SdkDispatcher>();
    engine->AddSystem<AudioSystem>();
    engine->AddSystem<PhysicsLapStart>();
    world = &engine->AddSystem<PhysicsWorld>();
    engine->AddSystem<PhysicsLapEnd>();
    engine->AddSystem<TweenSystem>();
    engine->AddSystem<AnimatorSystem>();
    engine->AddSystem<NullRenderer>(false);
    engine->AddSystem<FixedStepLap>();
    data->globalManager.Initialize();
    data->modes.LoadAllProgress();
    RegisterGameSprites(false);  // headless: the sprites' places, no pixels
    RegisterGameContent(*data);
    RegisterGameScenes();
    if (cars != kAuthoredCars) {
      WriteLayoutFor(cars, folder / "tracks");
      TrackPrefabs::RegisterAll((folder / "tracks").string());
    }
    if (withGhost) BestRun::GhostFileOverride = WriteGhost(folder);
    data->globalManager.playerData.isArcadeUITutorialCompleted = tutorialsDone;
    if (!StartRaceRun(*data, kRace, true, error)) {
      Fail(error);
      return;
    }
    // Loading and the start sequence, then a second of racing so every car has started and is moving.
    for (int frame = 0; frame < 60 * 30 && !Racing(); ++frame) engine->Frame(kStep);
    if (!Racing()) {
      Fail("the race never started");
      return;
    }
    GameManager::Instance->Timer = 1e6f;
    for (int frame = 0; frame < 50; ++frame) engine->Frame(kStep);
    world->impl().bullet().setInternalTickCallback(&BulletPreTick, nullptr, true);
    world->impl().bullet().setInternalTickCallback(&BulletPostTick, nullptr, false);
    carCount = static_cast<int>(GameManager::Instance->positionmanager->cars.size());
    ok = carCount == cars;
    if (!ok) Fail("raced " + std::to_string(carCount) + " cars, not " + std::to_string(cars));
    if (ok && withGhost && !GameManager::Instance->bestRun->GhostObject()) {
      ok = false;
      Fail("the ghost is not replaying");
    }
  }
  ~RaceGame() {
    BestRun::GhostFileOverride.clear();
    engine.reset();
    data.reset();
    PathAutopilot::Enabled = false;
    RaceReportLog::Clear();
    Prefs::Unbind();
    DataFolder::Set("");
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
  RaceGame(const RaceGame&) = delete;
  RaceGame& operator=(const RaceGame&) = delete;

  static bool Racing() {
    const GameManager* gm = GameManager::Instance;
    return gm && !gm->IsGamePlayHalted && gm->positionmanager;
  }
  bool StillRacing() const { return Racing() && !RaceRunFinished(); }

  std::filesystem::path folder;
  std::unique_ptr<GameData> data;
  std::unique_ptr<Engine> engine;
  PhysicsWorld* world = nullptr;
  int carCount = 0;
  bool ok = false;
  std::string problem;

 private:
  void Fail(const std::string& why) { problem = why; }
};

void MeasureRaceStep(benchmark::State& state, bool withGhost) {
  const int cars = static_cast<int>(state.range(0));
  RaceGame game(cars, withGhost);
  if (!game.ok) return state.SkipWithError(game.problem.c_str());
  gLaps = {};
  Clock::duration whole{};
  const long long allocationsBefore = hl::bench::gAllocations.load();
  long long steps = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    game.engine->Frame(kStep);
    whole += Clock::now() - start;
    ++steps;
  }
  const long long allocations = hl::bench::gAllocations.load() - allocationsBefore;
  if (!game.StillRacing()) state.SkipWithError("the race ended while it was measured");
  const double n = static_cast<double>(steps);
  const double fixed = Micros(gLaps.fixed);
  state.counters["cars"] = game.carCount;
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / n;
  state.counters["tick_us"] = Micros(whole) / n;
  state.counters["fixed_step_us"] = fixed / n;
  state.counters["fixed_us_per_car"] = fixed / n / cars;
  state.counters["physics_us"] = Micros(gLaps.physics) / n;
  state.counters["bullet_us"] = Micros(gLaps.bullet) / n;
  state.counters["fixed_over_bullet"] = fixed / std::max(1.0, Micros(gLaps.bullet));
  state.counters["physics_over_bullet"] = Micros(gLaps.physics) / std::max(1.0, Micros(gLaps.bullet));
}

void BM_RaceStep(benchmark::State& state) { MeasureRaceStep(state, false); }
BENCHMARK(BM_RaceStep)->Arg(1)->Arg(6)->Arg(12)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

void BM_RaceStepGhost(benchmark::State& state) { MeasureRaceStep(state, true); }
BENCHMARK(BM_RaceStepGhost)->Arg(6)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

bool Counting() {
  const StartAnim* lights = StartAnim::instacne;
  return lights && lights->IsShortCountdown();
}

void BM_QuickRestart(benchmark::State& state) {
  // Restarted races are not a profile's first: no controls tutorial holds them.
  RaceGame game(kAuthoredCars, false, true);
  if (!game.ok) return state.SkipWithError(game.problem.c_str());
  using Wall = std::chrono::steady_clock;
  double computeMs = 0.0, pacedMs = 0.0;
  long long frames = 0, restarts = 0;
  for (auto _ : state) {
    if (!GameManager::Instance->QuickRestart()) return state.SkipWithError("the quick restart was refused");
    const Wall::time_point pressed = Wall::now();
    long long n = 0;
    while (!Counting() && n < 600) {
      game.engine->Frame(1.0f / 60.0f);
      ++n;
    }
    const double ms = std::chrono::duration<double, std::milli>(Wall::now() - pressed).count();
    if (!Counting()) return state.SkipWithError("the countdown never started");
    computeMs += ms;
    pacedMs += std::max(ms, static_cast<double>(n) * 1000.0 / 60.0);
    frames += n;
    ++restarts;
    state.PauseTiming();
    for (int i = 0; i < 60 * 5 && !RaceGame::Racing(); ++i) game.engine->Frame(1.0f / 60.0f);
    game.engine->Frame(1.0f / 60.0f);
    state.ResumeTiming();
  }
  const double r = static_cast<double>(std::max(1LL, restarts));
  state.counters["compute_ms"] = computeMs / r;
  state.counters["paced_ms"] = pacedMs / r;
  state.counters["frames"] = static_cast<double>(frames) / r;
}
BENCHMARK(BM_QuickRestart)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_RaceFrame(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  RaceGame game(cars);
  if (!game.ok) return state.SkipWithError(game.problem.c_str());
  const long long allocationsBefore = hl::bench::gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    game.engine->Frame(1.0f / 60.0f);
    ++frames;
  }
  const long long allocations = hl::bench::gAllocations.load() - allocationsBefore;
  if (!game.StillRacing()) state.SkipWithError("the race ended while it was measured");
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_RaceFrame)->Arg(6)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
