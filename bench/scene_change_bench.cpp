// The two scene changes a player sits through between the menu and a race, headless, in 1/60 s frames of
// the whole game (its systems, data, content and scenes, as the headless runner makes them; ads off).
//
// BM_LevelToRace: on the menu with its loading screen down, the level row of Arcade opened, the player
// presses level 1. Measured from the press (the row's out-clip, the loading screen's in-clip and its delay,
// the scene load) through the frame that builds and first draws the race scene, and on until the race's
// loading screen has closed: the cars are spawned and the start sequence can run.
// BM_RaceToMenu: in that race, the player leaves for the menu (what the result and pause screens' MENU do).
// Measured until the menu scene is active and its loading screen has closed: the showroom car is together.
//
// Counters, each per transition (the mean over the iterations):
//   game_s        game time of the transition, the authored waits included: to_scene_s (the press to the
//                 frame the new scene is built in), prepare_s (from there until the loading screen starts
//                 to close) and close_clip_s (its out-clip);
//   frames        the frames stepped;
//   compute_ms    the wall time of those frames, summed (also the benchmark's own time);
//   longest_ms    the longest single frame (the hitch: normally the frame that builds the new scene);
//                 worst_ms is the longest over all iterations and first_longest_ms that of the first,
//                 with nothing of the scene's content made before;
//   player_wait_s what a player waits at 60 frames a second: each frame takes max(its wall time, 1/60 s).
// The renderer is the null one: the window's texture and mesh uploads come on top of these.
//
// Run it pinned to two cores on a quiet machine: `taskset -c 0,1 build/scene_change_bench`.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "FreshGameState.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/GameScenes.h"
#include "content/GameSystems.h"
#include "content/ServiceObjects.h"
#include "content/ui/GameSprites.h"
#include "menu/LevelSelection.h"
#include "menu/MainMenuManager.h"
#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneSystem.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIEventSystem.h"
#include "progress/GlobalManager.h"
#include "progress/ModeCatalog.h"
#include "race/GameManager.h"
#include "race/RaceReport.h"
#include "services/Loading.h"
#include "services/SplashManager.h"

namespace {

using namespace hl;
using WallClock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrameLimit = 60 * 30;  // a transition that takes longer has gone wrong
constexpr int kTransitions = 5;

double Millis(WallClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool SceneIs(const char* name) {
  const Scene* scene = SceneManager::GetActiveScene();
  return scene && scene->name == name;
}
bool Closing(const Loading* screen) { return screen && screen->isClosing(); }
bool Closed(const Loading* screen) {
  return screen && screen->isClosing() && screen->canvas && !screen->canvas->enabled();
}
const Loading* MenuLoading() {
  return MainMenuManager::Instance ? MainMenuManager::Instance->Loading_obj : nullptr;
}
const Loading* RaceLoading() { return GameManager::Instance ? GameManager::Instance->Loading_obj : nullptr; }
bool MenuReady() { return SceneIs("MainMenu") && Closed(MenuLoading()); }
bool RaceReady() { return SceneIs("GamePlay") && Closed(RaceLoading()); }

// One transition, frame by frame.
struct Transition {
  int frames = 0;
  int sceneFrame = -1;    // the frame the new scene was built and first drawn in
  int closingFrame = -1;  // the frame its loading screen began to close
  double computeMs = 0.0;
  double longestMs = 0.0;
  double playerWaitS = 0.0;
  bool ok = false;
};

// A returning player's game, as the headless runner makes it, on the menu with its loading screen down.
class MenuGame {
 public:
  MenuGame() { ok = Boot(); }
  ~MenuGame() {
    engine.reset();  // scene objects go before the data they point at
    data.reset();
    SetServiceOptions({});
    RaceReportLog::Clear();
    Prefs::Unbind();
    DataFolder::Set("");
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
  MenuGame(const MenuGame&) = delete;
  MenuGame& operator=(const MenuGame&) = delete;

  std::filesystem::path folder;
  std::unique_ptr<GameData> data;
  std::unique_ptr<Engine> engine;
  Mode_SO* arcade = nullptr;
  bool ok = false;
  std::string problem;

 private:
  bool Boot() {
    folder = FreshGameState("scene-change-bench");
    if (folder.empty()) return Fail("no temporary data folder");
    data = std::make_unique<GameData>();
    std::string error;
    if (!data->LoadAuthoredData(error)) return Fail(error);
    engine = std::make_unique<Engine>();
    AddHeadlessGameSystems(*engine);
    data->globalManager.Initialize();
    data->modes.LoadAllProgress();
    RegisterGameSprites();
    RegisterGameContent(*data);
    SetServiceOptions({true, true});  // no ads: the waits measured are the game's own
    RegisterGameScenes();
    // Past the first run: the menu offers every panel and the race has no lessons.
    data->globalManager.MarkTutorialComplete();
    data->globalManager.MarkTutorialComplete_ArcadeUI();
    data->globalManager.MarkTutorialComplete_StuntUI();
    SplashManager::PrepareRun(&data->globalManager);
    SceneManager::LoadScene(static_cast<int>(GameScenes::MainMenu));
    if (!Settle(MenuReady)) return Fail("the menu never came up");
    arcade = data->modes.Find(ModeType::Arcade);
    if (!arcade) return Fail("no Arcade mode");
    return true;
  }

 public:
  // Untimed frames until `done` holds; false when it never does.
  bool Settle(const std::function<bool()>& done) {
    for (int i = 0; i < kFrameLimit && !done(); ++i) engine->Frame(kFrame);
    return done();
  }

  // The level row open and still, then the press on level 1, on until the race is ready.
  Transition LevelToRace() {
    MainMenuManager* menu = MainMenuManager::Instance;
    if (!menu || !menu->LevelSelection_obj) return {};
    menu->OpenLevelSelection(arcade);
    for (int i = 0; i < 60; ++i) engine->Frame(kFrame);  // the row's in-clip
    LevelSelection* row = menu->LevelSelection_obj;
    return Measure([row] { row->LoadLevel(1); }, "GamePlay", RaceLoading, RaceReady);
  }

  // From a race just made ready, back to the menu.
  Transition RaceToMenu() {
    for (int i = 0; i < 30; ++i) engine->Frame(kFrame);  // the start sequence has begun
    GameManager* gm = GameManager::Instance;
    if (!gm) return {};
    return Measure(
        [gm] { gm->LoadingScene(GameScenes::MainMenu, GP_State::Gameplay, UserFlow::HomeBtn, false); },
        "MainMenu", MenuLoading, MenuReady);
  }

 private:
  // `press` runs at the start of the first frame, as a button's handler would in the frame it is tapped.
  Transition Measure(const std::function<void()>& press, const char* scene, const Loading* (*screen)(),
                     bool (*ready)()) {
    Transition t;
    const double frameMs = 1000.0 * kFrame;
    while (t.frames < kFrameLimit) {
      const WallClock::time_point start = WallClock::now();
      if (t.frames == 0) press();
      engine->Frame(kFrame);
      const double ms = Millis(WallClock::now() - start);
      ++t.frames;
      t.computeMs += ms;
      t.longestMs = std::max(t.longestMs, ms);
      t.playerWaitS += std::max(ms, frameMs) / 1000.0;
      if (t.sceneFrame < 0 && SceneIs(scene)) t.sceneFrame = t.frames;
      if (t.sceneFrame >= 0 && t.closingFrame < 0 && Closing(screen())) t.closingFrame = t.frames;
      if (t.sceneFrame >= 0 && ready()) {
        t.ok = true;
        break;
      }
    }
    return t;
  }
  bool Fail(const std::string& why) {
    problem = why;
    return false;
  }
};

// Runs `transition` once an iteration, with `back` (untimed) before each but the first.
void MeasureTransitions(benchmark::State& state, Transition (MenuGame::*transition)(),
                        Transition (MenuGame::*back)()) {
  MenuGame game;
  if (!game.ok) return state.SkipWithError(game.problem.c_str());
  if (back == &MenuGame::LevelToRace && !(game.*back)().ok)
    return state.SkipWithError("the race never became ready");
  Transition sum;
  double worst = 0.0, first = -1.0;
  double toScene = 0.0, prepare = 0.0, closeClip = 0.0;
  int n = 0;
  for (auto _ : state) {
    if (n > 0 && !(game.*back)().ok) return state.SkipWithError("the way back never finished");
    const Transition t = (game.*transition)();
    if (!t.ok) return state.SkipWithError("the transition never finished");
    state.SetIterationTime(t.computeMs / 1000.0);
    ++n;
    sum.frames += t.frames;
    sum.computeMs += t.computeMs;
    sum.longestMs += t.longestMs;
    sum.playerWaitS += t.playerWaitS;
    worst = std::max(worst, t.longestMs);
    if (first < 0.0) first = t.longestMs;
    toScene += t.sceneFrame * kFrame;
    prepare += (t.closingFrame - t.sceneFrame) * kFrame;
    closeClip += (t.frames - t.closingFrame) * kFrame;
  }
  const double count = std::max(1, n);
  state.counters["game_s"] = sum.frames * kFrame / count;
  state.counters["to_scene_s"] = toScene / count;
  state.counters["prepare_s"] = prepare / count;
  state.counters["close_clip_s"] = closeClip / count;
  state.counters["frames"] = sum.frames / count;
  state.counters["compute_ms"] = sum.computeMs / count;
  state.counters["longest_ms"] = sum.longestMs / count;
  state.counters["worst_ms"] = worst;
  state.counters["first_longest_ms"] = first;
  state.counters["player_wait_s"] = sum.playerWaitS / count;
}

void BM_LevelToRace(benchmark::State& state) {
  MeasureTransitions(state, &MenuGame::LevelToRace, &MenuGame::RaceToMenu);
}
BENCHMARK(BM_LevelToRace)->Iterations(kTransitions)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RaceToMenu(benchmark::State& state) {
  MeasureTransitions(state, &MenuGame::RaceToMenu, &MenuGame::LevelToRace);
}
BENCHMARK(BM_RaceToMenu)->Iterations(kTransitions)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
