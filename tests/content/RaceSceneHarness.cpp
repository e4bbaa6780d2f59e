/*
 * Sets up and takes down one headless game around a test. The constructor first puts static state
 * such as time, input, screen and autopilot flags back to a known start, then loads the data,
 * builds the engine and registers content and scenes. The destructor drops the engine and the data
 * and clears part of that static state again.
 */
#include "RaceSceneHarness.h"

#include "content/GameContent.h"
#include "content/GameScenes.h"
#include "content/GameSystems.h"
#include "content/TutorialAutopilot.h"
#include "content/ui/GameSprites.h"
#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scenes/SceneSystem.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/UIEventSystem.h"
#include "race/RaceReport.h"
#include "vehicles/PathAutopilot.h"

namespace hl::testing {

RaceSceneHarness::RaceSceneHarness(unsigned long long seed) {
  Random::InitState(seed);
  Time::SetTimeScale(1.0f);
  InputState::Reset();
  Screen::Reset();
  RenderSettings::Reset();
  RaceReportLog::Clear();
  // Both flags are static, so one left on by an earlier test would carry over into this one.
  PathAutopilot::Enabled = false;
  TutorialAutopilot::Enabled = false;
  data = std::make_unique<GameData>();
  std::string error;
  loaded = data->LoadAuthoredData(error);
  // A constructor cannot hold a fatal ASSERT, so a failed load is reported and set-up goes on;
  // `loaded` keeps the result.
  EXPECT_TRUE(loaded) << error;
  engine = std::make_unique<Engine>();
  AddHeadlessGameSystems(*engine);
  data->globalManager.Initialize();
  data->modes.LoadAllProgress();
  RegisterGameSprites();  // as the game does at start-up: the screens' images name them
  RegisterGameContent(*data);
  RegisterGameScenes();
}

RaceSceneHarness::~RaceSceneHarness() {
  engine.reset();  // scene objects go before the data they point at
  data.reset();
  PathAutopilot::Enabled = false;
  TutorialAutopilot::Enabled = false;
  RaceReportLog::Clear();
  Time::SetTimeScale(1.0f);
  InputState::Reset();
}

}  // namespace hl::testing
