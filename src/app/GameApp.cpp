#include "app/GameApp.h"

#include <cstdio>

#include "content/GameData.h"
#include "content/GameScenes.h"
#include "platform/clock/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/scenes/SceneManager.h"
#include "platform/device/Application.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameEnums.h"

namespace hl {

GameApp::GameApp(CommandLine opts) : options(std::move(opts)) {}

GameApp::~GameApp() {
  // Objects go before the data they point at.
  engine.reset();
  data.reset();
  AnalyticsSdk::Reset();
}

int GameApp::Run() {
  if (!options.headless) {
    std::printf("hoverline: the game window is not built yet; running headless instead\n");
    options.headless = true;
    if (options.frames < 0) options.frames = 600;
  }
  if (!Boot()) {
    Finish();
    return 1;
  }
  int status = RunHeadless();
  Finish();
  return status;
}

bool GameApp::Boot() {
  Debug::SetEchoLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
  if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
  if (!DataFolder::Ensure()) {
    Debug::LogError("cannot use the data folder ", DataFolder::Path());
    return false;
  }
  Random::InitState(options.seed);
  data = std::make_unique<GameData>();
  std::string error;
  if (!data->LoadAuthoredData(error)) {
    Debug::LogError(error);
    return false;
  }
  engine = std::make_unique<Engine>();
  BuildSystems();
  AnalyticsSdk::Configure(DataFolder::PathFor("analytics.jsonl"));
  AnalyticsSdk::SetTimestampSource([] { return Clock::Now().ToText(); });

  data->globalManager.Initialize();
  data->modes.LoadAllProgress();

  RegisterGameScenes();
  SceneManager::LoadScene(static_cast<int>(GameScenes::Splash));
  return true;
}

// The order of the systems is the order of their work inside each phase of a frame: input first, then
// scene changes and finished asset loads, then SDK callbacks, then sound; physics steps in the fixed
// phase, tweens and animators animate, and the renderer draws last.
void GameApp::BuildSystems() {
  engine->AddSystem<InputSystem>();
  engine->AddSystem<UIEventSystem>();
  engine->AddSystem<SceneSystem>();
  engine->AddSystem<AssetSystem>();
  engine->AddSystem<SdkDispatcher>();
  engine->AddSystem<AudioSystem>();
  engine->AddSystem<PhysicsWorld>();
  engine->AddSystem<TweenSystem>();
  engine->AddSystem<AnimatorSystem>();
  engine->AddSystem<NullRenderer>();
}

int GameApp::RunHeadless() {
  Application::ResetQuitForTests();
  const long long limit = options.frames;
  while (limit < 0 || run.frames < limit) {
    engine->Frame(kHeadlessFrameTime);
    ++run.frames;
    if (Application::QuitRequested()) break;
  }
  if (Application::QuitRequested()) engine->NotifyQuit();
  return 0;
}

void GameApp::Finish() {
  if (options.report.empty()) return;
  if (engine) run.scenes = SceneManager::EnteredScenes();
  GameData empty;
  const GameData& source = data ? *data : empty;
  WriteRunReport(options.report, BuildRunReport(run, source));
}

}  // namespace hl
