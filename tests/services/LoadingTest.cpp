/*
 * Follows the loading screen from a request to the arrival in the next scene, or to its failure. A
 * request shows the screen, waits out a delay in scaled time and then starts an asynchronous load
 * whose progress moves the bar; the scene that arrives builds its own screen with a full bar.
 * Closing runs through an out-clip when there is an animator and finishes at once when there is
 * none, so the fixture offers both kinds of screen. The profile supplies the active scene, mode
 * and level that decide the race info. Frames last 0.02 s, and the frame counts in the tests are
 * chosen around the delays and clip lengths.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "content/LoadingScreenBuilder.h"
#include "content/NotificationPopupBuilder.h"
#include "content/audio/GameAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/scenes/SceneLoadOperation.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "services/GlobalAudioManager.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

// Registers only the menu scene; tests that travel to the race scene register it themselves.
class LoadingTest : public EngineTest {
 protected:
  GlobalManager global;
  Mode_SO mode;
  // Stays null until the menu scene's builder has run, so it also tells whether that scene was
  // entered.
  Loading* arrived = nullptr;  // the loading screen of the scene loaded last

  void SetUp() override {
    engine.AddSystem<SceneSystem>();
    engine.AddSystem<AnimatorSystem>();
    mode.Type = ModeType::ImpossibleTracks;
    global.CurrentMode = &mode;
    global.CurrentLevel = 12;
    // The menu scene, as its shell starts it: a loading screen shown full at once.
    SceneManager::Register(1, "MainMenu", [this](Scene&) {
      // Set before Initialize, which reads the active scene to decide whether the race info is
      // shown.
      global.activeScene = GameScenes::MainMenu;
      arrived = BuildLoadingScreen(&global);
      arrived->Initialize();
    });
    // With an instant load the bar would have no intermediate values to check.
    SceneManager::SetLoadFrames(6);  // several frames of progress below 0.9
  }

  // A screen with no animator: it shows and hides at once.
  Loading* PlainScreen() {
    GameObject* go = GameObject::Create("Loading");
    return go->AddComponentWith<Loading>([&](Loading& l) {
      l.canvas = go->AddComponent<Canvas>();
      // Wired inside the callback, together with the canvas and the texts, so that the component
      // has its parts before it is used.
      l.Glbl = &global;
      l.Tips = {"Only tip"};
      l.TipsVal = GameObject::Create("Tip")->AddComponent<Text>();
      l.FillerScaler = &GameObject::Create("Filler")->transform();
      l.LevelInfoParent = GameObject::Create("Info");
      l.raceTypeVal = GameObject::Create("Type")->AddComponent<Text>();
      l.levelNoVal = GameObject::Create("Level")->AddComponent<Text>();
    });
  }
  // The bar is filled by scaling it horizontally, so the x scale is the filled share from 0 to 1.
  static float Fill(const Loading& l) { return l.FillerScaler->localScale().x; }
};

TEST_F(LoadingTest, TheBarNeverPassesEightyOnePercentBeforeTheNewSceneWhichShowsItFull) {
  // Starts out as a race, so that the hidden race info at the end shows that the menu's own value
  // was used.
  global.activeScene = GameScenes::GamePlay;
  Loading* screen = BuildLoadingScreen(&global);
  screen->Initialize();
  const Scene* before = engine.ActiveScene();
  screen->StartLoadingScene(GameScenes::MainMenu, false, 1.0f);
  EXPECT_FLOAT_EQ(Fill(*screen), 0.0f);
  // 49 frames are 0.98 s, just short of the 1 s delay.
  Frames(49);
  EXPECT_FALSE(screen->sceneLoad()) << "nothing is loaded before the delay is over";
  float highest = 0.0f;
  int frames = 0;
  // The limit of 100 frames turns a load that never finishes into a failed assertion instead of an
  // endless loop.
  while (engine.ActiveScene() == before && frames++ < 100) {
    Frames(1);
    // Asked again after the frame: the old screen belongs to the scene being left, so its bar is
    // read only while that scene is still active.
    if (engine.ActiveScene() == before) highest = std::max(highest, Fill(*screen));
  }
  ASSERT_NE(engine.ActiveScene(), before);
  EXPECT_GT(highest, 0.5f) << "the bar follows the progress";
  // A load waits at a progress of 0.9 until it is let in, and 0.81 is 0.9 of that; the small
  // addition allows for float rounding.
  EXPECT_LE(highest, 0.81f + 1e-6f);
  ASSERT_NE(arrived, nullptr);
  EXPECT_FLOAT_EQ(Fill(*arrived), 1.0f);
  EXPECT_TRUE(arrived->canvas->enabled());
  EXPECT_FALSE(arrived->LevelInfoParent->activeSelf()) << "the menu shows no race info";
}

TEST_F(LoadingTest, TheDelayIsInScaledTime) {
  Loading* screen = PlainScreen();
  Time::SetTimeScale(0.0f);  // an interstitial is showing
  screen->StartLoadingScene(GameScenes::MainMenu, true, 1.0f);
  // Four seconds of frames add nothing to the delay while the time scale is 0.
  Frames(200);
  EXPECT_FALSE(screen->sceneLoad());
  Time::SetTimeScale(1.0f);
  // 51 frames are 1.02 s, just past the delay, which shows that the whole of it was still to come.
  Frames(51);
  ASSERT_TRUE(screen->sceneLoad());
  EXPECT_EQ(screen->sceneLoad()->sceneBuildIndex(), 1);
}

// Two requests at once (a double press on the way out): without the guard the second load would sit at 0.9
// with nobody to let it in, and hold back every scene load after it.
TEST_F(LoadingTest, ASecondRequestWhileLoadingIsIgnored) {
  testing::TempDataFolder folder;  // clears the diagnostics
  SceneManager::Register(2, "GamePlay", [](Scene&) {});
  Loading* screen = PlainScreen();
  screen->StartLoadingScene(GameScenes::MainMenu, false, 0.5f);
  // Differs from the first request in both target and info flag, so it would be noticed if it
  // replaced the first.
  screen->StartLoadingScene(GameScenes::GamePlay, true, 0.5f);
  EXPECT_TRUE(testing::DiagnosticsMention("another scene is loading"));
  // 1.2 s cover the 0.5 s delay and the six frames of loading.
  Frames(60);
  ASSERT_EQ(engine.ActiveScene()->name, "MainMenu");
  // A load started directly, past the loading screen: it can finish only if the ignored request
  // left nothing waiting in front of it.
  auto next = SceneManager::LoadSceneAsync(2);
  Frames(10);
  EXPECT_TRUE(next->isDone());
  // The exact list also shows that the race scene was entered once, by the direct load and not by
  // the ignored request.
  EXPECT_EQ(SceneManager::EnteredScenes(), (std::vector<std::string>{"MainMenu", "GamePlay"}));
}

// A scene that cannot be entered must never leave the player behind the screen: it comes down, the pop-up
// says so and the screen that asked hears of it, for the two ways a screen is made (with and without clips).
TEST_F(LoadingTest, ASceneThatCannotBeEnteredTakesTheScreenDownAndSaysSo) {
  // The pop-up grows by a tween, so its scale would stay at 0 without this system.
  engine.AddSystem<TweenSystem>();
  for (bool built : {false, true}) {
    SCOPED_TRACE(built ? "built screen with clips" : "plain screen");
    SceneManager::Register(2, "GamePlay", {});  // known by name, not built
    Loading* screen = built ? BuildLoadingScreen(&global) : PlainScreen();
    NotificationUI* popup = BuildNotificationPopup();
    // The failure message goes out through this pop-up, so it is connected before the request.
    screen->Notification = popup;
    int heard = 0;
    screen->onLoadFailed.Add(screen, [&heard] { ++heard; });
    const Scene* before = engine.ActiveScene();
    screen->StartLoadingScene(GameScenes::GamePlay, true, 0.5f);
    // 1.2 s leave room for the delay, the failed load, the out-clip of the built screen and the
    // growth of the pop-up.
    Frames(60);
    EXPECT_EQ(engine.ActiveScene(), before);
    ASSERT_TRUE(screen->sceneLoad());
    // The operation is kept after the failure, so it can still be asked for the result.
    EXPECT_TRUE(screen->sceneLoad()->failed());
    EXPECT_FALSE(screen->canvas->enabled()) << "the screen is down";
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(popup->SmallNotificationText->text, Loading::kLoadFailedMessage);
    EXPECT_GT(popup->SmallNotification->localScale().x, 0.5f) << "the pop-up has grown in";
    // It may ask again, and closing it later does nothing odd.
    screen->StartLoadingScene(GameScenes::GamePlay, false, 0.1f);
    // 0.6 s: about 5 frames of delay, 6 of loading and 16 for the out-clip make 27 of the 30.
    Frames(30);
    // A second report means the failed load did not leave the screen refusing requests as if it
    // were still loading.
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(screen->canvas->enabled());
  }
}

TEST_F(LoadingTest, RaceInfoShowsTheModeNameAndLevelOnlyWhereAsked) {
  Loading* screen = PlainScreen();
  global.activeScene = GameScenes::MainMenu;
  screen->Initialize();
  EXPECT_FALSE(screen->LevelInfoParent->activeSelf());
  // No frame runs in this test, so the load never begins and just the immediate effect of the call
  // is seen.
  screen->StartLoadingScene(GameScenes::GamePlay, true, 5.0f);
  EXPECT_TRUE(screen->LevelInfoParent->activeSelf());
  EXPECT_EQ(screen->raceTypeVal->text, "ImpossibleTracks");
  EXPECT_EQ(screen->levelNoVal->text, "12");

  Loading* other = PlainScreen();
  other->raceTypeVal->text = "kept";
  other->StartLoadingScene(GameScenes::MainMenu, false, 5.0f);
  // This screen was never initialized, so its info panel is still active from creation; the
  // request neither hides nor fills it.
  EXPECT_TRUE(other->LevelInfoParent->activeSelf()) << "left as it is without ShowInfo";
  EXPECT_EQ(other->raceTypeVal->text, "kept");
  global.activeScene = GameScenes::GamePlay;
  global.CurrentLevel = 3;
  other->Initialize();
  // Initialize in a race scene fills the info from the profile as it is now, hence 3 and no longer
  // 12.
  EXPECT_EQ(other->levelNoVal->text, "3");
}

TEST_F(LoadingTest, TipsAreDrawnFromTheWholeListThroughTheSeededSource) {
  Loading* screen = PlainScreen();
  screen->Tips = {"a", "b", "c"};
  // A fixed seed makes the 60 draws the same in each run, so finding all three tips below does not
  // depend on luck.
  Random::InitState(7);
  std::string first;
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    screen->Initialize();
    if (i == 0) first = screen->TipsVal->text;
    seen.insert(screen->TipsVal->text);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
  Random::InitState(7);
  screen->Initialize();
  // The same seed gives the same first tip, which holds only if the draw uses this random source
  // and nothing else draws before it.
  EXPECT_EQ(screen->TipsVal->text, first);

  testing::TempDataFolder folder;  // clears the diagnostics
  screen->Tips.clear();
  screen->Initialize();
  EXPECT_TRUE(testing::DiagnosticsMention("Tips list is empty"));
  EXPECT_TRUE(screen->canvas->enabled()) << "the screen still shows";
}

TEST_F(LoadingTest, CloseWithoutAnAnimatorHidesInOneCall) {
  Loading* screen = PlainScreen();
  screen->Initialize();
  screen->CloseLoading();
  EXPECT_FALSE(screen->canvas->enabled());
  // Closing stays set after the screen is hidden, until the next Initialize clears it.
  EXPECT_TRUE(screen->isClosing());
  EXPECT_FALSE(screen->onAnimationComplete.HasHandlers()) << "nothing is left waiting for a clip";
  screen->Initialize();
  EXPECT_FALSE(screen->isClosing());
  EXPECT_TRUE(screen->canvas->enabled());
}

// The first CloseLoading starts the out-clip and puts itself on the completion list; the clip's
// end calls it a second time, and that call hides the canvas.
TEST_F(LoadingTest, CloseWithAnAnimatorFinishesInTwoCallsAfterTheOutClip) {
  global.activeScene = GameScenes::GamePlay;
  Loading* screen = BuildLoadingScreen(&global);
  auto* group = screen->gameObject()->GetComponent<CanvasGroup>();
  screen->Initialize();
  screen->CloseLoading();
  EXPECT_TRUE(screen->isClosing());
  EXPECT_TRUE(screen->_animation->IsPlaying(Loading::kOutClip));
  EXPECT_TRUE(screen->canvas->enabled()) << "still shown while the out-clip plays";
  // Exactly one waiting entry: the second half of the close.
  EXPECT_EQ(screen->onAnimationComplete.Count(), 1);
  EXPECT_FALSE(group->blocksRaycasts) << "the race's controls answer while the screen fades";
  // 0.2 s, in the middle of the out-clip: partly faded but not yet hidden.
  Frames(10);
  EXPECT_TRUE(screen->canvas->enabled());
  EXPECT_LT(group->alpha, 1.0f);
  Frames(6);  // 0.32 s
  EXPECT_FALSE(screen->canvas->enabled());
  EXPECT_FALSE(screen->_animation->enabled());
  EXPECT_FALSE(screen->onAnimationComplete.HasHandlers()) << "the second call took itself off the list";
  EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "ready to be shown at once again";
  // A stray end event with nobody waiting changes nothing.
  screen->Initialize();
  EXPECT_TRUE(group->blocksRaycasts);
  // Stands in for a clip's end event; since Initialize ended the closing and the list is empty,
  // the canvas stays enabled.
  screen->DeInitialize();
  EXPECT_TRUE(screen->canvas->enabled());
}

TEST_F(LoadingTest, StartLoadingScenePlaysTheInClipEvenWhileTheGameIsPaused) {
  Loading* screen = BuildLoadingScreen(&global);
  auto* group = screen->gameObject()->GetComponent<CanvasGroup>();
  Time::SetTimeScale(0.0f);
  screen->StartLoadingScene(GameScenes::GamePlay, true, 1.0f);
  EXPECT_TRUE(screen->canvas->enabled());
  EXPECT_TRUE(screen->_animation->IsPlaying(Loading::kInClip));
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  // 0.4 s of real time finish the in-clip although scaled time stands still; the delay counts
  // scaled time, so no load has started.
  Frames(20);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_FALSE(screen->sceneLoad());
}

TEST_F(LoadingTest, TheBuiltScreenHasEveryPartWired) {
  Loading* screen = BuildLoadingScreen(&global);
  EXPECT_FALSE(screen->canvas->enabled()) << "hidden until its scene shows it";
  EXPECT_NE(screen->Panel, nullptr);
  EXPECT_NE(screen->VersionVal, nullptr);
  EXPECT_NE(screen->TipsVal, nullptr);
  EXPECT_NE(screen->FillerScaler, nullptr);
  EXPECT_NE(screen->raceTypeVal, nullptr);
  EXPECT_NE(screen->levelNoVal, nullptr);
  ASSERT_NE(screen->LevelInfoParent, nullptr);
  EXPECT_EQ(screen->Glbl, &global);
  // Compares with the tip source itself, so adding or removing tips needs no change here.
  EXPECT_EQ(screen->Tips.size(), LoadingTips().size());
  EXPECT_TRUE(screen->_animation->HasClip(Loading::kInClip));
  EXPECT_TRUE(screen->_animation->HasClip(Loading::kOutClip));
  // The race info is shown for a race scene and hidden for the menu, so the scene is set before
  // Initialize.
  global.activeScene = GameScenes::GamePlay;
  screen->Initialize();
  EXPECT_EQ(screen->VersionVal->text, HOVERLINE_VERSION);
  EXPECT_TRUE(screen->LevelInfoParent->activeInHierarchy());
  EXPECT_EQ(screen->raceTypeVal->text, "ImpossibleTracks");
}

TEST_F(LoadingTest, TheScreenComesUpSilentlyAndSwishesAway) {
  // The audio manager reads the profile from its file when it is built, so the test gets a folder
  // of its own.
  testing::TempDataFolder folder;
  engine.AddSystem<AudioSystem>();
  GlobalAudioManager* audio = BuildGlobalAudioManager(&global);
  Frames(1);
  Loading* screen = BuildLoadingScreen(&global);
  screen->StartLoadingScene(GameScenes::GamePlay, true, 1.0f);
  EXPECT_NE(audio->FxSource->clip(), audio->PanelIn);
  // 0.4 s let the in-clip finish but stay within the 1 s delay, so the close does not meet a
  // running load.
  Frames(20);
  screen->CloseLoading();
  EXPECT_EQ(audio->FxSource->clip(), audio->PanelOut);
}

}  // namespace
}  // namespace hl
