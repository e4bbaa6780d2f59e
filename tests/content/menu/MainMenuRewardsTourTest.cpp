// The whole menu scene on the authored data, for a player past the first race, pressed through the
// interface's hit-testing as a finger would: from the home panel into the settings, the shop (from the home
// and from the top bar over the garage), the daily calendar that opens itself, the free reward, the fuel
// refills and the more-games panel, and back each time. The ad networks are stood in for, so that the test
// says when a video's reward is earned.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/RaceSceneHarness.h"
#include "content/ServiceObjects.h"
#include "menu/Garage.h"
#include "menu/Home.h"
#include "menu/MainMenuManager.h"
#include "menu/Settings.h"
#include "menu/Settings_Manager.h"
#include "menu/Shop.h"
#include "menu/TopBar.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/DailyReward.h"
#include "progress/FreeRewardTimer.h"
#include "progress/FuelTimer.h"
#include "progress/GlobalManager.h"
#include "services/GlobalAudioManager.h"
#include "services/Loading.h"
#include "support/FakeRewardedVideo.h"
#include "support/Finger.h"

namespace hl {
namespace {

using testing::Finger;
using testing::RaceSceneHarness;

constexpr long long kLoadFrames = 60 * 30;
constexpr int kClipFrames = 40;       // a panel's out-clip and the next one's in-clip
constexpr int kCountdownFrames = 75;  // past the fuel panel's first look at its count, 1 s after it shows

Button* Named(GameObject& root, const std::string& name) {
  if (root.name == name)
    if (Button* b = root.GetComponent<Button>()) return b;
  for (int i = 0; i < root.transform().childCount(); ++i)
    if (Button* b = Named(*root.transform().GetChild(i)->gameObject(), name)) return b;
  return nullptr;
}

class MainMenuRewardsTourTest : public testing::FakeRewardedVideoHolder, public ::testing::Test {
 protected:
  void SetUp() override { SetServiceOptions({false, true}); }
  void TearDown() override { SetServiceOptions({}); }

  // The menu after start-up for a player who has raced: the top bar and the rewards column show.
  bool EnterMenu(int gold, int fuel) {
    PlayerData& p = game.data->globalManager.playerData;
    p.isTutorialCompleted = true;
    p.TotalGold = gold;
    game.data->globalManager.SaveIntoJson();
    Prefs::SetInt(FuelTimer::kFuelKey, fuel);
    SceneManager::LoadScene(static_cast<int>(GameScenes::MainMenu));
    return game.RunUntil(
        [] {
          MainMenuManager* m = MainMenuManager::Instance;
          return m && m->Loading_obj && !m->Loading_obj->canvas->enabled();
        },
        kLoadFrames);
  }
  MainMenuManager& menu() { return *MainMenuManager::Instance; }
  GameObject& column() { return *menu().Home_obj->Companion; }
  GlobalManager& profile() { return game.data->globalManager; }

  void Tap(const char* caption) {
    SCOPED_TRACE(caption);
    ASSERT_TRUE(finger.Tap(caption));
    game.Frames(kClipFrames);
  }
  // A button without a caption of its own, or one whose caption shows twice on the screen.
  void TapNamed(GameObject& root, const std::string& name) {
    SCOPED_TRACE(name);
    Button* b = Named(root, name);
    ASSERT_NE(b, nullptr);
    finger.Tap(*b);
    game.Frames(kClipFrames);
  }
  // The press of a reward screen's button clicks as every menu button does.
  void ExpectClick(const std::function<void()>& press, const char* what) {
    GlobalAudioManager& audio = *GlobalAudioManager::Instance;
    audio.FxSource->SetClip(nullptr);
    press();
    EXPECT_EQ(audio.FxSource->clip(), audio.BtnClick) << what << " clicks";
  }
  void PressBack() {
    InputState::KeyEvent(KeyCode::Escape, true);
    game.Frames(1);
    InputState::KeyEvent(KeyCode::Escape, false);
    game.Frames(kClipFrames);
  }
  void ExpectOnHome() {
    EXPECT_EQ(menu().CurrentPanel, MenuPanels::Home);
    EXPECT_TRUE(menu().Home_obj->canvas->enabled());
    EXPECT_TRUE(column().activeInHierarchy()) << "the rewards column shows with the home";
  }
  void ExpectShown(MenuPanels panel, const Menu& screen) {
    EXPECT_EQ(menu().CurrentPanel, panel);
    EXPECT_TRUE(screen.canvas->enabled());
    EXPECT_FALSE(column().activeInHierarchy()) << "the rewards column stays with the home";
  }
  std::string TopBarSilver() { return menu().Top_obj->SilverValue->text; }
  std::string TopBarGold() { return menu().Top_obj->GoldValue->text; }
  std::string TopBarFuel() { return menu().Top_obj->FuelValue->text; }
  void UseTheFakeVideo() {
    column().GetComponentInChildren<FuelTimer>()->Ads = &video;
    column().GetComponentInChildren<FreeRewardTimer>()->Ads = &video;
  }

  RaceSceneHarness game;
  Finger finger{[this](int n) { game.Frames(n); }};
};

// The calendar opens by itself on a new day; its first day pays what the data says, on the top bar at once.
TEST_F(MainMenuRewardsTourTest, TheDailyCalendarOpensItselfAndPaysTheFirstDay) {
  ASSERT_TRUE(EnterMenu(100, 20));
  game.Frames(30);  // the calendar looks at its countdown
  GameObject* calendar = GameObject::Find("DailyRewardPanel");
  ASSERT_NE(calendar, nullptr) << "the calendar is up";
  const int silver = profile().playerData.TotalSilver;
  Tap("CLAIM");
  const int pays = game.data->menu.days.front().silver;
  EXPECT_EQ(profile().playerData.TotalSilver, silver + pays);
  EXPECT_EQ(TopBarSilver(), std::to_string(silver + pays));
  EXPECT_TRUE(finger.Pressable("CLAIM").empty()) << "one claim a day";
  ExpectClick([&] { TapNamed(*calendar, "Close"); }, "the calendar's close");
  EXPECT_FALSE(calendar->activeSelf());
  ExpectOnHome();
  ExpectClick([&] { Tap("DAILY"); }, "DAILY");
  EXPECT_TRUE(calendar->activeSelf()) << "the column's DAILY opens it again";
  PressBack();
  EXPECT_FALSE(calendar->activeSelf()) << "the back key closes the calendar first";
  ExpectOnHome();
}

TEST_F(MainMenuRewardsTourTest, TheFreeRewardAndBothFuelRefillsPayThroughTheColumn) {
  ASSERT_TRUE(EnterMenu(100, 3));
  if (GameObject* calendar = GameObject::Find("DailyRewardPanel")) TapNamed(*calendar, "Close");
  UseTheFakeVideo();
  game.Frames(kCountdownFrames);

  // The free reward: a video, its gold, then the cool-down.
  const int gold = profile().playerData.TotalGold;
  Button* free = column().GetComponentInChildren<FreeRewardTimer>()->FreeRewardButton;
  finger.Tap(*free);
  ASSERT_EQ(video.shown.size(), 1u);
  video.Earn();
  game.Frames(2);
  EXPECT_EQ(TopBarGold(), std::to_string(gold + game.data->menu.freeRewardAmount));
  EXPECT_FALSE(free->interactable()) << "cooling down";

  // A part-empty tank: the video fills it; the top bar and the panel show the same count.
  FuelTimer& fuel = *column().GetComponentInChildren<FuelTimer>();
  ASSERT_LT(fuel.totalFuel, 20);
  EXPECT_EQ(TopBarFuel(), fuel.totalFuel_Text->text);
  Tap("FILL");
  ASSERT_EQ(video.shown.size(), 2u);
  video.Earn();
  game.Frames(2);
  EXPECT_EQ(fuel.totalFuel_Text->text, "20");
  EXPECT_EQ(TopBarFuel(), "20");

  // An empty tank, seen when the home comes back: filled for gold.
  Prefs::SetInt(FuelTimer::kFuelKey, 0);
  Tap("SETTINGS");
  Tap("BACK");
  game.Frames(kCountdownFrames);
  const int before = profile().playerData.TotalGold;
  TapNamed(column(), "Gold");
  EXPECT_EQ(profile().playerData.TotalGold, before - game.data->menu.fuelGoldPrice);
  EXPECT_EQ(TopBarGold(), std::to_string(before - game.data->menu.fuelGoldPrice));
  EXPECT_EQ(TopBarFuel(), "20");
}

TEST_F(MainMenuRewardsTourTest, TheSettingsSwitchAndStepAndLeadBack) {
  ASSERT_TRUE(EnterMenu(100, 20));
  if (GameObject* calendar = GameObject::Find("DailyRewardPanel")) TapNamed(*calendar, "Close");
  Tap("SETTINGS");
  Settings& settings = *menu().Settings_obj;
  ExpectShown(MenuPanels::Settings, settings);
  ASSERT_TRUE(profile().playerData.isSoundOn);
  ExpectClick([&] { finger.Tap(*settings.MusicOff); }, "music off");
  finger.Tap(*settings.SoundOff);
  game.Frames(2);
  EXPECT_FALSE(profile().playerData.isSoundOn);
  EXPECT_TRUE(settings.SoundOn->interactable());
  EXPECT_FALSE(settings.SoundOff->interactable());

  Settings_Manager& volume = *Settings_Manager::instance;
  const int lit = volume.music_volume;
  TapNamed(*settings.gameObject(), "MUSICPlus");
  EXPECT_EQ(volume.music_volume, lit + 1);
  Tap("SAVE VOLUME");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Music", 0.0f), static_cast<float>(lit + 1) / 10.0f);

  Tap("BACK");
  ExpectOnHome();
  Tap("SETTINGS");
  PressBack();
  ExpectOnHome();
}

// The shop from the home's SHOP, and from the top bar over the garage: its back leads where the player was.
TEST_F(MainMenuRewardsTourTest, TheShopLeadsBackToWhereThePlayerCameFrom) {
  ASSERT_TRUE(EnterMenu(100, 20));
  if (GameObject* calendar = GameObject::Find("DailyRewardPanel")) TapNamed(*calendar, "Close");
  TapNamed(*menu().Home_obj->gameObject(), "Shop");
  ExpectShown(MenuPanels::Shop, *menu().Shop_obj);
  ExpectClick([&] { Tap("GOLD"); }, "the shop's gold tab");
  Tap("BACK");
  ExpectOnHome();

  Tap("PLAY");
  ExpectShown(MenuPanels::Garage, *menu().Garage_obj);
  TapNamed(*menu().Top_obj->gameObject(), "Shop");
  ExpectShown(MenuPanels::Shop, *menu().Shop_obj);
  Tap("BACK");
  ExpectShown(MenuPanels::Garage, *menu().Garage_obj);
  TapNamed(*menu().Top_obj->gameObject(), "Shop");
  PressBack();
  ExpectShown(MenuPanels::Garage, *menu().Garage_obj);
}

TEST_F(MainMenuRewardsTourTest, TheMoreGamesPanelOpensFromTheColumnAndCloses) {
  ASSERT_TRUE(EnterMenu(100, 20));
  if (GameObject* calendar = GameObject::Find("DailyRewardPanel")) TapNamed(*calendar, "Close");
  Tap("MORE");
  GameObject* crate = GameObject::Find("GoldCrate");
  ASSERT_NE(crate, nullptr) << "the more-games panel is up";
  GameObject& panel = *crate->transform().parent()->gameObject();
  TapNamed(panel, "Close");
  EXPECT_FALSE(crate->activeInHierarchy());
  ExpectOnHome();
  Tap("MORE");
  PressBack();
  EXPECT_EQ(GameObject::Find("GoldCrate"), nullptr) << "the back key closes it";
  ExpectOnHome();
}

}  // namespace
}  // namespace hl
