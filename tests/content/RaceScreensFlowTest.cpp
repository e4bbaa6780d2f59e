// The race screens in a whole race scene, pressed the way a finger presses them: the result screen after an
// autopilot finish pays what the run report says, restart and next really load the race scene again (with
// the same level, or the next one), the menu asks for the menu scene, and the HUD's pause button pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RaceSceneHarness.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyCode.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "race_screens/CompleteUI.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/PauseUI.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"

namespace hl {
namespace {

using testing::RaceSceneHarness;

constexpr long long kRaceFrameCap = 60LL * 60 * 5;
constexpr long long kLoadFrames = 60 * 30;

bool RaceRunning() {
  GameManager* gm = GameManager::Instance;
  return gm && gm->PlayerCar && gm->MyRace && !gm->IsGamePlayHalted;
}

void Tap(RaceSceneHarness& game, const Button& button) {
  Rect r = button.gameObject()->GetComponent<RectTransform>()->ScreenRect();
  const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  InputState::TouchEvent(1, TouchPhase::Began, centre);
  game.Frames(2);
  InputState::TouchEvent(1, TouchPhase::Ended, centre);
  game.Frames(2);
}

// Arcade 1 past its controls tutorial (not the first race: the tutorial holds the race still), run until
// the race is on.
bool StartRacing(RaceSceneHarness& game) {
  game.data->globalManager.playerData.isArcadeUITutorialCompleted = true;
  return game.Start("Arcade:1", false) && game.RunUntil(RaceRunning, kLoadFrames);
}

// A key pressed for a frame and let go, as a player's quick press.
void PressKey(RaceSceneHarness& game, KeyCode key) {
  InputState::KeyEvent(key, true);
  game.Frames(1);
  InputState::KeyEvent(key, false);
  game.Frames(1);
}

Button* Find(Component& root, const std::string& path) {
  Transform* t = root.transform().Find(path);
  return t ? t->gameObject()->GetComponent<Button>() : nullptr;
}

// Drives Arcade 1 to its finish and waits until the result screen has paid.
bool FinishArcade1(RaceSceneHarness& game) {
  if (!game.Start("Arcade:1", true)) return false;
  return game.RunUntil(RaceRunFinished, kRaceFrameCap);
}

TEST(RaceScreensFlow, TheRunReportCarriesWhatTheResultScreenCredited) {
  RaceSceneHarness game;
  const PlayerData before = game.data->globalManager.playerData;
  ASSERT_TRUE(FinishArcade1(game));
  CompleteUI& complete = *GameManager::Instance->Complete_obj;
  EXPECT_TRUE(complete.GetComponent<Canvas>()->IsVisible());
  const Json rewards = RaceRunReportJson(*game.data)["race"]["rewards"];
  ASSERT_TRUE(rewards.is_object());
  ASSERT_EQ(rewards["rows"].size(), 4u);
  const PlayerData& after = game.data->globalManager.playerData;
  EXPECT_EQ(rewards["silver"].get<int>(), after.TotalSilver - before.TotalSilver);
  EXPECT_EQ(rewards["gold"].get<int>(), after.TotalGold - before.TotalGold);
  int rowSilver = 0;
  for (const Json& row : rewards["rows"]) rowSilver += row["silver"].get<int>();
  EXPECT_EQ(rowSilver, rewards["silver"].get<int>());
  EXPECT_EQ(rewards["rows"][0]["silver"].get<int>(), game.data->modes.Find("Arcade")->Races[0].SilverReward);
  EXPECT_EQ(rewards["rows"][1]["label"], "Drift");
}

TEST(RaceScreensFlow, RestartAndNextLoadTheRaceSceneAgain) {
  struct Case {
    const char* button;
    int level;
    UserFlow flow;
  };
  for (const Case& c : {Case{"Restart", 1, UserFlow::restart}, Case{"Next", 2, UserFlow::Next}}) {
    SCOPED_TRACE(c.button);
    RaceSceneHarness game;
    ASSERT_TRUE(FinishArcade1(game));
    GameManager* gm = GameManager::Instance;
    ASSERT_TRUE(gm->Complete_obj->GetComponent<Canvas>()->IsVisible());
    Ref<GameManager> old(gm);
    Button* button = Find(*gm->Complete_obj, std::string("Panel/Complete_btns/") + c.button);
    ASSERT_NE(button, nullptr);
    Tap(game, *button);
    ASSERT_TRUE(game.RunUntil([&] { return !old && RaceRunning(); }, kLoadFrames))
        << "no new race scene after " << c.button;
    GameManager& fresh = *GameManager::Instance;
    EXPECT_EQ(game.data->globalManager.CurrentLevel, c.level);
    EXPECT_EQ(fresh.ra.race.key, "race/Arcade/" + std::to_string(c.level));
    EXPECT_EQ(game.data->globalManager.userFlow, c.flow);
    EXPECT_FALSE(fresh.Complete_obj->GetComponent<Canvas>()->IsVisible()) << "a fresh result screen";
    EXPECT_EQ(fresh.Complete_obj->completeShown, 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  }
}

// A menu that cannot be entered (here: known by name, not built) takes the loading screen down again, says
// so, and leaves the result screen's ways out working: the second press asks again.
TEST(RaceScreensFlow, AMenuThatCannotBeEnteredLeavesThePlayerOnTheResultScreen) {
  RaceSceneHarness game;
  SceneManager::Register(static_cast<int>(GameScenes::MainMenu), "MainMenu", {});
  ASSERT_TRUE(FinishArcade1(game));
  GameManager* gm = GameManager::Instance;
  Ref<GameManager> race(gm);
  Debug::ClearDiagnostics();
  Button* menu = Find(*gm->Complete_obj, "Panel/Complete_btns/Menu");
  ASSERT_NE(menu, nullptr);
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    Tap(game, *menu);
    game.Frames(120);
    EXPECT_EQ(game.data->globalManager.userFlow, UserFlow::HomeBtn);
    ASSERT_TRUE(race) << "the race scene stays while there is no menu to go to";
    EXPECT_FALSE(gm->Loading_obj->canvas->enabled()) << "never left behind the loading screen";
    EXPECT_FALSE(gm->Complete_obj->IsLeaving()) << "the result screen's buttons work again";
    EXPECT_EQ(gm->Notification_obj->SmallNotificationText->text, Loading::kLoadFailedMessage);
  }
  bool reported = false;
  for (const std::string& line : Debug::Diagnostics())
    reported = reported || line.find("scene 1 (MainMenu) is not built yet") != std::string::npos;
  EXPECT_TRUE(reported) << "the missing menu scene is named";
}

// The phone's back key: Escape pauses a running race and, paused, closes the pause screen and resumes.
TEST(RaceScreensFlow, TheBackKeyPausesAndResumes) {
  RaceSceneHarness game;
  ASSERT_TRUE(StartRacing(game));
  GameManager& gm = *GameManager::Instance;
  auto pressBack = [&game] { PressKey(game, KeyCode::Escape); };
  pressBack();
  EXPECT_TRUE(gm.Pause_obj->IsPaused());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  game.Frames(30);  // the in-clip
  pressBack();
  game.Frames(60);  // the out-clip, in real time, then the resume
  EXPECT_FALSE(gm.Pause_obj->IsPaused());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(gm.Pause_obj->canvas->enabled());
}

// From the keyboard alone: while racing the arrows steer and nothing on screen takes the focus; paused,
// they walk the pause screen's buttons only, and Return on RESUME resumes.
TEST(RaceScreensFlow, TheKeyboardWorksThePauseScreenButNeverTheRaceControls) {
  RaceSceneHarness game;
  ASSERT_TRUE(StartRacing(game));
  GameManager& gm = *GameManager::Instance;
  KeyboardNavigator* keys = game.engine->GetSystem<KeyboardNavigator>();
  ASSERT_NE(keys, nullptr);
  auto press = [&game](KeyCode key) { PressKey(game, key); };
  game.Frames(60);
  std::vector<Selectable*> reachable;
  keys->GetCandidates(reachable);
  EXPECT_TRUE(reachable.empty()) << reachable.size() << " widgets, the first "
                                 << reachable[0]->gameObject()->name;
  press(KeyCode::LeftArrow);
  EXPECT_EQ(keys->focused(), nullptr);

  press(KeyCode::Escape);
  game.Frames(30);  // the in-clip
  keys->GetCandidates(reachable);
  ASSERT_FALSE(reachable.empty());
  for (Selectable* s : reachable)
    EXPECT_EQ(s->gameObject()->GetComponentInParent<PauseUI>(), gm.Pause_obj)
        << s->gameObject()->name << " is not the pause's";
  Button* resume = Find(*gm.Pause_obj, "Panel/Resume");
  ASSERT_NE(resume, nullptr);
  press(KeyCode::DownArrow);
  EXPECT_EQ(keys->focused(), resume) << "the pause screen's main way on takes the focus first";
  press(KeyCode::LeftArrow);
  EXPECT_NE(keys->focused(), resume);
  press(KeyCode::RightArrow);
  ASSERT_EQ(keys->focused(), resume);
  press(KeyCode::Return);
  game.Frames(60);  // the out-clip, in real time, then the resume
  EXPECT_FALSE(gm.Pause_obj->IsPaused());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(keys->focused(), nullptr) << "racing again: the focus went with the pause screen";
}

TEST(RaceScreensFlow, ThePauseButtonPausesAndResumeGoesOn) {
  RaceSceneHarness game;
  // Not the first race: the controls tutorial would hold the race still and hide the pause button.
  ASSERT_TRUE(StartRacing(game));
  GameManager& gm = *GameManager::Instance;
  Tap(game, *gm.Gameplay_obj->PauseBtn);
  EXPECT_TRUE(gm.Pause_obj->IsPaused());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  const float clock = gm.Timer;
  game.Frames(60);
  EXPECT_FLOAT_EQ(gm.Timer, clock) << "the race clock stands still";
  game.Frames(30);  // the pause screen's in-clip, in real time
  Button* resume = Find(*gm.Pause_obj, "Panel/Resume");
  ASSERT_NE(resume, nullptr);
  Tap(game, *resume);
  EXPECT_FALSE(gm.Pause_obj->IsPaused());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  game.Frames(60);
  EXPECT_NE(gm.Timer, clock);
}

}  // namespace
}  // namespace hl
