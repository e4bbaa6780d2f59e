#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/FramePacer.h"
#include "app/SoundOutput.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/GameScenes.h"
#include "content/GameSystems.h"
#include "content/RaceRun.h"
#include "content/ServiceObjects.h"
#include "content/audio/SoundBank.h"
#include "content/ui/GameSprites.h"
#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/clock/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Font.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/scenes/SceneManager.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AnalyticsSettings.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/window/Window.h"
#include "progress/GameEnums.h"
#include "progress/PlayerData.h"
#include "race/BestRun.h"
#include "race/GameManager.h"
#include "services/SplashManager.h"

namespace hl {
namespace {

bool VideoDriverChosen() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && *driver;
}

// Drivers that open a "window" nobody can see: fine for a screenshot, useless for playing.
bool ShowsNothing(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

GameApp::GameApp(CommandLine opts) : options(std::move(opts)) {
  if (!options.perfReport.empty()) {
    // Room for a whole --race run (ten minutes of frames and the result), so recording never allocates.
    const long long room = options.frames > 0 ? options.frames : kRaceFrameCap + kAfterRaceFrames;
    profiler = std::make_unique<FrameProfiler>(static_cast<std::size_t>(room));
  }
}

GameApp::~GameApp() {
  // Objects go before the data they point at; the renderer before the window whose context it draws with.
  engine.reset();
  data.reset();
  window.reset();
  AnalyticsSdk::Reset();
}

int GameApp::Run() {
  Debug::SetEchoLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
  // A run that shows and plays nothing (headless) makes no sound, no font and no sprite pixels. In the
  // window, synthesizing the sound bank is the longest single step of start-up and needs nothing else of
  // the game: it runs beside the window's opening and the sprites' painting; a clip's first reader waits.
  std::jthread soundBank, font;
  if (!options.headless) {
    soundBank = std::jthread([] { SoundBank::Shared().MakeAll(); });
    font = std::jthread([] { FontAtlas::Get(); });  // the next longest; texture versions are atomic
  }
  const bool wantedScreenshot = !options.screenshot.empty();
  // Before the window opens: the quality level decides its anti-aliasing. Straight into a race, the
  // splash screen that picks it from the device's memory is skipped, so pick it here the same way.
  if (options.quality < 0 && !options.race.empty())
    options.quality = static_cast<int>(SplashManager::QualityForMemory(Device::SystemMemoryMB()));
  if (options.quality >= 0) QualitySettings::SetQualityLevel(options.quality);
  SplashManager::SetQualityOverride(options.quality);
  if (!options.headless && !OpenWindow()) {
    options.headless = true;
    if (options.frames < 0) options.frames = wantedScreenshot ? kScreenshotFrames : kFallbackFrames;
    if (wantedScreenshot)
      std::printf(
          "hoverline: no window could be opened (%s); running headless, so no screenshot is written\n",
          windowProblem.c_str());
    else
      std::printf("hoverline: no window could be opened (%s); running headless for %d frames instead\n",
                  windowProblem.c_str(), options.frames);
    std::fflush(stdout);
  }
  if (!Boot()) {
    Finish();
    return 1;
  }
  int status = window ? RunWindowed() : RunHeadless();
  if (wantedScreenshot && !screenshotWritten) status = 1;
  if (!RaceWentThrough()) status = 1;
  if (!Finish()) status = 1;
  return status;
}

// A screenshot may be drawn offscreen when there is no display; a game to play needs a window one can see.
bool GameApp::OpenWindow() {
  WindowOptions o;
  o.title = "Hoverline";
  o.width = kWindowWidth;
  o.height = kWindowHeight;
  o.resizable = true;
  const bool screenshot = !options.screenshot.empty();
  window = Window::Open(o, true);
  windowProblem = Window::OpenError();
  if (window && !VideoDriverChosen() && ShowsNothing(window->videoDriver())) {
    windowProblem = "no display: SDL found only its '" + window->videoDriver() + "' video driver";
    if (!screenshot) window.reset();
  } else if (!window && screenshot && !VideoDriverChosen()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = Window::Open(o, true);
  }
  if (window && screenshot && !windowProblem.empty())
    std::printf("hoverline: %s; drawing the screenshot offscreen\n", windowProblem.c_str());
  return window != nullptr;
}

bool GameApp::Boot() {
  if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
  if (!DataFolder::EnsureWritable()) {
    Debug::LogError("cannot use the data folder ", DataFolder::Path());
    return false;
  }
  std::string held;
  if (!folderLock.Acquire(DataFolder::Path(), held)) {
    Debug::LogError(held);
    return false;
  }
  Random::InitState(options.seed);
  data = std::make_unique<GameData>();
  std::string error;
  if (!data->LoadAuthoredData(error)) return false;  // reported by the loader, once
  engine = std::make_unique<Engine>();
  BuildSystems();
  AnalyticsSdk::Configure(DataFolder::PathFor("analytics.jsonl"));
  AnalyticsSdk::SetEventsFileLimit(
      AnalyticsSettings::Load(ContentPaths::PathFor(AnalyticsSettings::kFileName)).eventsFileMaxBytes);
  AnalyticsSdk::SetTimestampSource([] { return Clock::Now().ToText(); });

  data->globalManager.Initialize();
  if (options.quality >= 0) data->globalManager.Quality = static_cast<QualitySetting>(options.quality);
  data->modes.LoadAllProgress();

  // Paint the interface sprites and bake the font now, not in the middle of the first frame that shows text.
  interfaceAtlas = RegisterGameSprites(window != nullptr);
  if (window) FontAtlas::Get();

  RegisterGameContent(*data);
  SetServiceOptions({options.noAds, window == nullptr});
  RegisterGameScenes();
  if (!options.race.empty()) {
    BuildServiceObjects();  // straight into a race: the services the splash would have made
    BestRun::GhostFileOverride = options.ghost;
    if (!StartRaceRun(*data, options.race, options.autopilot, error, options.headless)) {
      Debug::LogError(error);
      return false;
    }
    return true;
  }
  if (options.skipSplash) {
    // What the splash would have done for the run, then straight to the menu, which makes the services.
    SplashManager::PrepareRun(&data->globalManager);
    SceneManager::LoadScene(static_cast<int>(GameScenes::MainMenu));
    return true;
  }
  SceneManager::LoadScene(static_cast<int>(GameScenes::Splash));
  return true;
}

// The order of the systems is the order of their work inside each phase of a frame: input first, then
// scene changes and finished asset loads, then SDK callbacks, then sound; physics steps in the fixed
// phase, tweens and animators animate, and the renderer draws last.
void GameApp::BuildSystems() {
  if (!window) {
    AddHeadlessGameSystems(*engine);
    return;
  }
  AddGameSystems(
      *engine, [this](Engine& e) { e.AddSystem<AudioSystem>(MakeSoundOutput(options.verbose)); },
      [this](Engine& e) {
        renderer = &e.AddSystem<GlRenderer>();
        if (!renderer->ok()) Debug::LogError("the OpenGL renderer could not start; the window stays empty");
      });
}

// A --race run that could not set its race up, or that had no frame limit and never saw its race end, did
// not do what it was asked.
bool GameApp::RaceWentThrough() const {
  if (options.race.empty() || !data) return true;
  if (RaceRunSetUpFailed()) return false;
  return options.frames >= 0 || RaceRunFinished();
}

int GameApp::RunHeadless() {
  Application::ResetQuitForTests();
  const long long limit = options.frames;
  long long raceEndedAt = -1;
  while (limit < 0 || run.frames < limit) {
    // A --race run ends a few seconds after its result, once the result sequence has played; at once when
    // its race could not be set up (the failure is already reported).
    if (!options.race.empty()) {
      if (RaceRunSetUpFailed()) break;
      if (raceEndedAt < 0 && RaceRunFinished()) raceEndedAt = run.frames;
      if (raceEndedAt >= 0 && run.frames - raceEndedAt >= kAfterRaceFrames) break;
      if (limit < 0 && run.frames >= kRaceFrameCap) {
        Debug::LogError("the race did not end within ", kRaceFrameCap, " frames");
        break;
      }
    }
    engine->Frame(kHeadlessFrameTime);
    ++run.frames;
    if (Application::QuitRequested()) break;
  }
  if (Application::QuitRequested()) engine->NotifyQuit();
  return 0;
}

int GameApp::RunWindowed() {
  Application::ResetQuitForTests();
  window->SetEventCallback([this](const WindowEvent& e) { OnWindowEvent(e); });
  SyncScreenSize();  // the input system started from the default size
  const bool screenshot = !options.screenshot.empty();
  if (screenshot && options.frames < 0) options.frames = kScreenshotFrames;
  const bool fixedStep = screenshot || profiler;
  const long long limit = options.frames;
  const int refresh = window->vsyncRate();
  FramePacer pacer(Device::TargetFrameRate());
  bool quit = false;
  int status = 0;
  long long raceEndedAt = -1;
  while (limit < 0 || run.frames < limit) {
    // A timed --race run with no --frames ends like a headless one: a few seconds after the result.
    if (profiler && limit < 0 && !options.race.empty()) {
      if (RaceRunSetUpFailed()) break;
      if (raceEndedAt < 0 && RaceRunFinished()) raceEndedAt = run.frames;
      if (raceEndedAt >= 0 && run.frames - raceEndedAt >= kAfterRaceFrames) break;
      if (run.frames >= kRaceFrameCap) break;
    }
    const auto frameBegin = FrameProfiler::Clock::now();
    if (!HandleWindow(window->PumpEvents())) {
      quit = true;
      break;
    }
    pacer.SetRate(Device::TargetFrameRate());
    pacer.SetVsyncHoldsRate(refresh > 0 && refresh <= pacer.rate());
    // Screenshots step a fixed time so that the same frames draw the same picture.
    engine->Frame(fixedStep ? kHeadlessFrameTime : pacer.FrameTime());
    ++run.frames;
    if (screenshot && run.frames == limit) screenshotWritten = SaveScreenshot();
    if (profiler)
      RecordFrame(frameBegin);
    else
      window->Swap();
    if (Application::QuitRequested()) {
      quit = true;
      break;
    }
    if (!fixedStep) pacer.Wait();
  }
  if (quit) engine->NotifyQuit();
  window->SetEventCallback({});
  return status;
}

// Finishes the frame in two timed steps, the driver's rasterising and the swap, and records the sample.
void GameApp::RecordFrame(FrameProfiler::Clock::time_point begin) {
  using Clock = FrameProfiler::Clock;
  const Clock::time_point drawn = Clock::now();
  const bool pipelined = FrameProfiler::Pipelines(run.frames);
  if (renderer && !pipelined) renderer->Finish();
  const Clock::time_point finished = Clock::now();
  window->Swap();
  const Clock::time_point shown = Clock::now();
  auto seconds = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
  };
  const FramePhaseTimes& phases = engine->LastFrameTimes();
  FrameSample sample;
  sample.physics = phases.physics;
  sample.render = phases.render;
  sample.logic = seconds(begin, drawn) - phases.physics - phases.render;  // the window's events as well
  sample.gpu = seconds(drawn, finished);
  sample.present = seconds(finished, shown);
  sample.total = seconds(begin, shown);
  sample.pipelined = pipelined;
  const double cpu = FrameProfiler::ProcessCpuSeconds();
  sample.cpu = lastCpu > 0 ? cpu - lastCpu : 0;
  lastCpu = cpu;
  if (renderer) {
    sample.drawCalls = renderer->submittedDrawCalls();
    sample.triangles = renderer->stats().triangles;
  }
  const GameManager* race = GameManager::Instance;
  sample.racing = race && !race->IsGamePlayHalted && !race->isCompleted && !race->IsGameFailed;
  profiler->Add(sample);
  profiler->MarkFirstFrame(shown);
  if (race && race->PlayerCar.Get()) profiler->MarkFirstRaceFrame(shown);
}

bool GameApp::HandleWindow(const PumpResult& pumped) {
  if (pumped.quitRequested) return false;
  if (fullscreenAsked) {
    fullscreenAsked = false;
    window->ToggleFullscreen();
  }
  const bool sized =
      pumped.resized || Screen::width() != window->width() || Screen::height() != window->height();
  SyncScreenSize();  // resizes and full-screen switches alike
  if (sized)
    Debug::Log("window: ", window->width(), "x", window->height(),
               window->isFullscreen() ? ", full screen" : "");
  if (pumped.focusChanged) {
    if (!pumped.hasFocus)
      input.ReleaseAll();  // the releases will go to whichever window has the keyboard now
    engine->SetApplicationFocus(pumped.hasFocus);
  }
  if (pumped.minimized != paused) {
    paused = pumped.minimized;
    engine->SetApplicationPause(paused);
  }
  return true;
}

void GameApp::OnWindowEvent(const WindowEvent& e) {
  input.Feed(e);
  if (e.type == WindowEvent::Type::KeyDown && !e.repeat &&
      WindowInputBridge::KeyFor(e.keycode, e.scancode) == KeyCode::F11)
    fullscreenAsked = true;
}

void GameApp::SyncScreenSize() { Screen::SetSize(window->width(), window->height()); }

bool GameApp::SaveScreenshot() {
  if (!renderer || !renderer->SaveScreenshot(options.screenshot)) {
    Debug::LogError("the screenshot could not be written to ", options.screenshot);
    return false;
  }
  Debug::Log("screenshot written to ", options.screenshot);
  return true;
}

bool GameApp::Finish() {
  bool written = true;
  if (profiler) {
    const QualityLevel& q = QualitySettings::Current();
    Json extra = {{"quality", q.name},
                  {"window",
                   {{"width", window ? window->width() : 0},
                    {"height", window ? window->height() : 0},
                    {"videoDriver", window ? window->videoDriver() : std::string("none")}}},
                  {"race", options.race}};
    written = WriteRunReport(options.perfReport, profiler->Summary(extra));
  }
  if (options.report.empty()) return written;
  if (engine) run.scenes = SceneManager::EnteredScenes();
  GameData empty;
  const GameData& source = data ? *data : empty;
  Json report = BuildRunReport(run, source);
  if (!options.race.empty() && data) {
    Json race = RaceRunReportJson(*data);
    report["race"] = race["race"];
    report["modes"] = race["modes"];
  }
  return WriteRunReport(options.report, report) && written;
}

}  // namespace hl
