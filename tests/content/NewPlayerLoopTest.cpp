// The loop a new player plays, headless from the start-up scene, pressing what they read on screen through
// the interface's hit-testing: splash, menu, garage, the mode and level lists, a race with the autopilot,
// the result screen's NEXT, the second level, its MENU, and the menu again with the balances and the mode's
// progress as the races left them, in memory, on screen and in the data folder. A second run buys a car with
// what its races earned and races in it.
#include <gtest/gtest.h>

#include <string>

#include "content/RaceSceneHarness.h"
#include "content/ServiceObjects.h"
#include "content/TutorialAutopilot.h"
#include "menu/Garage.h"
#include "menu/MainMenuManager.h"
#include "menu/TopBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/CarCustomizer.h"
#include "progress/Cars.h"
#include "progress/DailyReward.h"
#include "progress/GlobalManager.h"
#include "progress/ModeCatalog.h"
#include "race/GameManager.h"
#include "race/RaceReport.h"
#include "services/AdsManager.h"
#include "services/Loading.h"
#include "support/Finger.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PathAutopilot.h"

namespace hl {
namespace {

using testing::Finger;
using testing::RaceSceneHarness;

constexpr long long kSceneFrames = 60 * 30;  // the splash's eight seconds, a scene load, a car put together
constexpr long long kRaceFrames = 60LL * 60 * 5;
constexpr int kClipFrames = 40;  // a panel's out-clip and the next one's in-clip

const RaceReport* Result(const std::string& mode, int level) {
  const RaceReport* found = nullptr;
  for (const RaceReport& r : RaceReportLog::All())
    if (r.mode == mode && r.level == level) found = &r;
  return found;
}

bool Paid(const std::string& mode, int level) {
  const RaceReport* r = Result(mode, level);
  return r && r->rewards.credited;
}

bool MenuReady() {
  MainMenuManager* m = MainMenuManager::Instance;
  return m && m->Loading_obj && !m->Loading_obj->canvas->enabled() && m->CurrentPanel == MenuPanels::Home;
}

// The daily calendar, which opens by itself over the menu while a day can be claimed.
DailyReward* Calendar() {
  std::vector<GameObject*> roots;
  SceneManager::GetActiveScene()->GetRootGameObjects(roots);
  for (GameObject* root : roots) {
    std::vector<DailyReward*> found;
    root->GetComponentsInChildren<DailyReward>(found, true);
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

Json ReadSaved(const std::string& file) {
  const TextRead read = TextFile::Read(DataFolder::PathFor(file));
  EXPECT_TRUE(read.ok()) << file;
  return Json::parse(read.text, nullptr, false);
}

class NewPlayerLoop : public ::testing::Test {
 protected:
  // As a headless run has them: an ad shown on the way into a race closes by itself.
  void SetUp() override {
    SetServiceOptions({false, true});
    PathAutopilot::Enabled = true;
    TutorialAutopilot::Enabled = true;  // the first arcade race teaches the controls
  }
  void TearDown() override { SetServiceOptions({}); }

  // A full-screen ad (the arrival ad, an interstitial on the way into a race) closes by itself in a headless
  // run; the player waits for it as a player would close it.
  void Tap(const char* caption) {
    SCOPED_TRACE(caption);
    game.RunUntil([] { return !AdsManager::Instance || !AdsManager::Instance->IsFullScreenBusy(); }, 60 * 10);
    ASSERT_TRUE(finger.Tap(caption));
    game.Frames(kClipFrames);
  }
  // Presses a result screen button once the screen has paid, and waits for the scene it asks for.
  // Waits until the race has ended and the result screen has paid and counted up; false when it never does.
  bool RaceTo(const std::string& mode, int level) {
    SCOPED_TRACE(mode + " " + std::to_string(level));
    const bool paid = game.RunUntil([&] { return Paid(mode, level); }, kRaceFrames);
    EXPECT_TRUE(paid) << "the race ended and paid";
    if (!paid) return false;
    EXPECT_EQ(Result(mode, level)->outcome, RaceOutcome::Won);
    game.Frames(120);  // the result screen's count-up
    return true;
  }
  void FromHomeToLevel(const char* mode, const char* level) {
    Tap("PLAY");  // home
    Tap("PLAY");  // garage
    Tap(mode);
    Tap(level);
  }
  int Shown(Text* text) { return text ? std::stoi(text->text) : -1; }
  // What a player does when the daily calendar greets them: claims the day, then closes it.
  void ClaimTheDayIfOffered() {
    DailyReward* calendar = Calendar();
    GameObject* panel = calendar ? calendar->DailyRewardPanal : nullptr;
    if (!panel || !panel->activeInHierarchy()) return;
    Tap("CLAIM");
    Transform* close = panel->transform().Find("Panel/Close");
    if (!close) close = panel->transform().Find("Close");
    ASSERT_NE(close, nullptr) << "the calendar has a close button";
    finger.Tap(*close->gameObject()->GetComponent<Button>());
    game.Frames(kClipFrames);
    EXPECT_FALSE(panel->activeInHierarchy());
  }

  RaceSceneHarness game;
  Finger finger{[this](int n) { game.Frames(n); }};
};

TEST_F(NewPlayerLoop, StartUpTwoRacesAndBackToTheMenuWithTheirRewards) {
  SceneManager::LoadScene(static_cast<int>(GameScenes::Splash));
  ASSERT_TRUE(game.RunUntil(MenuReady, kSceneFrames)) << "the splash leads to the menu";
  const PlayerData start = game.data->globalManager.playerData;

  FromHomeToLevel("ARCADE", "1");
  ASSERT_TRUE(RaceTo("Arcade", 1));
  Tap("NEXT");
  ASSERT_TRUE(RaceTo("Arcade", 2));
  Tap("MENU");
  ASSERT_TRUE(game.RunUntil(MenuReady, kSceneFrames)) << "the result screen's MENU leads home";

  const std::vector<std::string> scenes = SceneManager::EnteredScenes();
  const std::vector<std::string> expected = {"Splash", "MainMenu", "GamePlay", "GamePlay", "MainMenu"};
  EXPECT_EQ(scenes, expected);

  // Both races paid, once each, into the profile.
  const PlayerData& now = game.data->globalManager.playerData;
  const int silver = Result("Arcade", 1)->rewards.silver + Result("Arcade", 2)->rewards.silver;
  const int gold = Result("Arcade", 1)->rewards.gold + Result("Arcade", 2)->rewards.gold;
  EXPECT_GT(silver, 0);
  EXPECT_EQ(now.TotalSilver, start.TotalSilver + silver);
  EXPECT_EQ(now.TotalGold, start.TotalGold + gold);
  EXPECT_TRUE(now.isTutorialCompleted);

  // The top bar shows them: no longer a first run.
  TopBar& bar = *MainMenuManager::Instance->Top_obj;
  EXPECT_TRUE(bar.canvas->enabled());
  EXPECT_EQ(Shown(bar.SilverValue), now.TotalSilver);
  EXPECT_EQ(Shown(bar.GoldValue), now.TotalGold);

  // Winning the newest level twice unlocked level 3.
  const Mode_SO& arcade = *game.data->modes.Find(ModeType::Arcade);
  EXPECT_EQ(arcade._data.LevelsUnlocked, 3);
  EXPECT_EQ(arcade._data.LevelsCompleted, 2);

  // The data folder says the same.
  const Json profile = ReadSaved(GlobalManager::kFileName);
  ASSERT_TRUE(profile.is_object());
  EXPECT_EQ(profile["TotalSilver"], now.TotalSilver);
  EXPECT_EQ(profile["TotalGold"], now.TotalGold);
  const Json progress = ReadSaved(arcade.JsonName + ".json");
  ASSERT_TRUE(progress.is_object());
  EXPECT_EQ(progress["LevelsUnlocked"], 3);
  EXPECT_EQ(progress["LevelsCompleted"], 2);
}

// What the races earn buys the second car, and the next race is driven in it.
TEST_F(NewPlayerLoop, ACarBoughtWithWhatTheRacesEarnedIsTheOneRaced) {
  SceneManager::LoadScene(static_cast<int>(GameScenes::MainMenu));
  ASSERT_TRUE(game.RunUntil(MenuReady, kSceneFrames));
  Cars& second = *game.data->cars.Car(1);
  ASSERT_FALSE(second._cardata.isUnlocked);
  FromHomeToLevel("ARCADE", "1");
  auto balance = [&] { return game.data->globalManager.playerData; };
  auto affordable = [&] {
    return balance().TotalSilver >= second.SilverPrice && balance().TotalGold >= second.GoldPrice;
  };
  for (int level = 1; level <= 6; ++level) {
    ASSERT_TRUE(RaceTo("Arcade", level));
    if (affordable()) break;
    Tap("NEXT");
  }
  ASSERT_TRUE(affordable()) << "the first arcade races earn the second car";
  Tap("MENU");
  ASSERT_TRUE(game.RunUntil(MenuReady, kSceneFrames));
  game.Frames(30);
  ClaimTheDayIfOffered();
  const PlayerData before = balance();
  Tap("PLAY");                                                  // home
  finger.Tap(*MainMenuManager::Instance->Garage_obj->NextBtn);  // the next-car arrow
  game.Frames(kSceneFrames / 10);                               // the next car is put together
  Tap("BUY");
  EXPECT_TRUE(second._cardata.isUnlocked);
  EXPECT_EQ(balance().SelectedCar, 1);
  EXPECT_EQ(balance().TotalSilver, before.TotalSilver - second.SilverPrice);
  EXPECT_EQ(balance().TotalGold, before.TotalGold - second.GoldPrice);
  const Json car = ReadSaved(second.JsonName + ".json");
  ASSERT_TRUE(car.is_object());
  EXPECT_EQ(car["isUnlocked"], true);

  Tap("PLAY");  // garage, on the new car
  Tap("ARCADE");
  Tap("1");
  ASSERT_TRUE(
      game.RunUntil([] { return GameManager::Instance && GameManager::Instance->PlayerCar; }, kSceneFrames));
  CarController_QV* raced = GameManager::Instance->PlayerCar.Get();
  ASSERT_NE(raced->gameObject()->GetComponent<CarCustomizer>(), nullptr);
  EXPECT_EQ(raced->gameObject()->GetComponent<CarCustomizer>()->car_SO, &second);
}

}  // namespace
}  // namespace hl
