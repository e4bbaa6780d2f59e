// The whole menu scene on the authored data, pressed through the interface's hit-testing as a finger
// would: from the home panel through the garage and the mode and level panels into a race, the back key on
// the garage and customization screens, and a race start that releases the showroom car first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/RaceSceneHarness.h"
#include "content/ServiceObjects.h"
#include "menu/Customization.h"
#include "menu/Garage.h"
#include "menu/Home.h"
#include "menu/LevelSelection.h"
#include "menu/MainMenuManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/input/InputState.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/ModeCatalog.h"
#include "race/GameManager.h"
#include "services/GlobalAudioManager.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"
#include "services/StoreLinks.h"
#include "support/Finger.h"

namespace hl {
namespace {

using testing::Finger;
using testing::RaceSceneHarness;

constexpr long long kLoadFrames = 60 * 30;
constexpr int kClipFrames = 40;  // a panel's out-clip and the next one's in-clip

class MainMenuSceneTest : public ::testing::Test {
 protected:
  // As a headless run has them: an ad shown on the way into a race closes by itself.
  void SetUp() override { SetServiceOptions({false, true}); }
  void TearDown() override { SetServiceOptions({}); }

  // The menu after start-up: the loading screen has closed over the showroom car.
  bool EnterMenu() {
    SceneManager::LoadScene(static_cast<int>(GameScenes::MainMenu));
    return game.RunUntil(
        [] {
          MainMenuManager* m = MainMenuManager::Instance;
          return m && m->Loading_obj && !m->Loading_obj->canvas->enabled();
        },
        kLoadFrames);
  }
  MainMenuManager& menu() { return *MainMenuManager::Instance; }
  void Tap(const char* caption) {
    SCOPED_TRACE(caption);
    ASSERT_TRUE(finger.Tap(caption));
    game.Frames(kClipFrames);
  }
  void PressBack() {
    InputState::KeyEvent(KeyCode::Escape, true);
    game.Frames(1);
    InputState::KeyEvent(KeyCode::Escape, false);
    game.Frames(kClipFrames);
  }
  bool RaceLoaded() {
    return game.RunUntil([] { return GameManager::Instance && !GameManager::Instance->ra.race.key.empty(); },
                         kLoadFrames);
  }

  RaceSceneHarness game;
  Finger finger{[this](int n) { game.Frames(n); }};
};

// A new player's road, the first-run highlight lifting the home's PLAY above its dark layer.
TEST_F(MainMenuSceneTest, HomeGarageModeAndLevelLeadIntoTheFirstRace) {
  ASSERT_TRUE(EnterMenu());
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::Home);
  ASSERT_TRUE(menu().Home_obj->TutorialImage->activeInHierarchy()) << "first run: PLAY is highlighted";
  Tap("PLAY");
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::Garage);
  Tap("PLAY");
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::ModeSelection);
  Tap("ARCADE");
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::LevelSelection);
  Tap("1");
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::MMLoding);
  ASSERT_TRUE(RaceLoaded());
  EXPECT_EQ(game.data->globalManager.CurrentLevel, 1);
  EXPECT_EQ(game.data->globalManager.CurrentMode, game.data->modes.Find(ModeType::Arcade));
  EXPECT_EQ(GameManager::Instance->ra.race.key, "race/Arcade/1");
}

TEST_F(MainMenuSceneTest, TheBackKeyLeadsBackFromTheGarageAndItsScreens) {
  ASSERT_TRUE(EnterMenu());
  Tap("PLAY");
  ASSERT_EQ(menu().CurrentPanel, MenuPanels::Garage);
  PressBack();
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::Home);
  EXPECT_TRUE(menu().Home_obj->canvas->enabled());
  Tap("PLAY");
  Tap("CUSTOMIZE");
  ASSERT_EQ(menu().CurrentPanel, MenuPanels::Customization);
  PressBack();
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::Garage);
  Tap("PLAY");
  Tap("ARCADE");
  PressBack();
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::ModeSelection);
  PressBack();
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::Garage);
  PressBack();
  PressBack();
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::Quit);
  PressBack();
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::Home);
  EXPECT_TRUE(menu().Home_obj->canvas->enabled());
}

// The store pages open from the authored links with the click sound, and the player stays on the home panel.
TEST_F(MainMenuSceneTest, RateUsOpensTheGamesStorePageWithAClick) {
  std::vector<std::string> opened;
  Device::SetUrlOpenHookForTests([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  ASSERT_TRUE(EnterMenu());
  GlobalAudioManager& audio = *GlobalAudioManager::Instance;
  audio.FxSource->SetClip(nullptr);
  Tap("RATE US");
  Device::ResetForTests();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=" +
                           StoreLinks::PercentEncode(Device::PackageId()));
  EXPECT_EQ(audio.FxSource->clip(), audio.BtnClick);
  EXPECT_EQ(menu().CurrentPanel, MenuPanels::Home);
}

// The menu music, stopped on the way into a race, plays again when the menu comes back; not with music off.
TEST_F(MainMenuSceneTest, TheMenuMusicComesBackWithTheMenuWhenSwitchedOn) {
  for (bool musicOn : {true, false}) {
    SCOPED_TRACE(musicOn ? "music on" : "music off");
    ASSERT_TRUE(EnterMenu());
    GlobalAudioManager& audio = *GlobalAudioManager::Instance;
    game.data->globalManager.playerData.isMusicOn = musicOn;
    game.data->globalManager.SaveIntoJson();
    audio.StopMusic();  // as a race start does
    Ref<MainMenuManager> old(&menu());
    SceneManager::LoadScene(static_cast<int>(GameScenes::MainMenu));
    ASSERT_TRUE(game.RunUntil([&old] { return !old && MainMenuManager::Instance; }, kLoadFrames));
    game.Frames(2);
    EXPECT_EQ(GlobalAudioManager::Instance, &audio) << "one menu audio for the whole run";
    EXPECT_EQ(audio.MusicSource->isPlaying(), musicOn);
  }
}

// A race scene that cannot be entered: the notice shows, and the player is back on the level row with the
// showroom car, free to choose again.
TEST_F(MainMenuSceneTest, ARaceThatCannotBeEnteredLeavesThePlayerOnTheLevelRow) {
  SceneManager::Register(static_cast<int>(GameScenes::GamePlay), "GamePlay", {});
  ASSERT_TRUE(EnterMenu());
  Tap("PLAY");
  Tap("PLAY");
  Tap("ARCADE");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    Tap("1");
    ASSERT_TRUE(
        game.RunUntil([this] { return menu().CurrentPanel == MenuPanels::LevelSelection; }, kLoadFrames));
    game.Frames(kClipFrames);
    EXPECT_FALSE(menu().Loading_obj->canvas->enabled()) << "never left behind the loading screen";
    EXPECT_TRUE(menu().LevelSelection_obj->canvas->enabled());
    EXPECT_EQ(menu().Loading_obj->Notification->SmallNotificationText->text, Loading::kLoadFailedMessage);
    EXPECT_TRUE(game.RunUntil([this] { return menu().Garage_obj->ActiveCar != nullptr; }, kLoadFrames))
        << "the showroom car is back";
  }
}

// Starting level 4 sets the level and lets the showroom car go before the loading screen is up.
TEST_F(MainMenuSceneTest, StartingALevelReleasesTheShowroomCarFirst) {
  ASSERT_TRUE(EnterMenu());
  Garage& garage = *menu().Garage_obj;
  ASSERT_NE(garage.ActiveCar, nullptr);
  Ref<GameObject> car(garage.ActiveCar);
  game.data->globalManager.CurrentMode = game.data->modes.Find(ModeType::Arcade);
  menu().GotoGameplay(4);
  EXPECT_EQ(game.data->globalManager.CurrentLevel, 4);
  EXPECT_EQ(garage.ActiveCar, nullptr);
  EXPECT_TRUE(menu().Loading_obj->canvas->enabled());
  game.Frames(1);
  EXPECT_FALSE(car) << "released";
  ASSERT_TRUE(RaceLoaded());
  EXPECT_EQ(GameManager::Instance->ra.race.key, "race/Arcade/4");
}

}  // namespace
}  // namespace hl
