/*
 * Follows the splash screen from its first frame to its request for the menu scene. On start it
 * loads the profile, picks a quality level from the device's memory, sets device defaults and
 * creates the fuel preference if there is none; then it fills a bar and asks for the menu. Files
 * go to a temporary folder, while device and quality settings are static and are put back after
 * each test. The timing tests count frames of 0.02 s from the splash's creation.
 */
#include <optional>
#include <vector>

#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/render/QualitySettings.h"
#include "platform/scenes/SceneLoadOperation.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneSystem.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "services/SplashManager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class SplashTest : public EngineTest {
 protected:
  // Declared before the manager, so it is destroyed after it: the profile's folder lasts as long
  // as the manager that saves there.
  testing::TempDataFolder folder;
  GlobalManager global;

  void SetUp() override {
    engine.AddSystem<SceneSystem>();
    engine.AddSystem<TweenSystem>();
    SceneManager::Register(1, "MainMenu",
                           {});  // the menu is not built yet: its load is asked for, then fails
  }
  void TearDown() override {
    // Tests here change the memory size, frame rate and sleep setting, which would otherwise carry
    // over into the next test.
    Device::ResetForTests();
    QualitySettings::SetQualityLevel(1);
    EngineTest::TearDown();
  }
  SplashManager* MakeSplash() {
    return GameObject::Create("Splash")->AddComponentWith<SplashManager>([&](SplashManager& s) {
      s._globalManager = &global;
      s.VersionVal = GameObject::Create("Version")->AddComponent<Text>();
      s.Filler = &GameObject::Create("Filler")->transform();
    });
  }
};

// The lower bound of each level belongs to it: 2199 MB is Low and 2200 Medium, 4399 is Medium and
// 4400 High. No engine is needed, as the choice depends on the number alone.
TEST(SplashQuality, MemoryThresholds) {
  const std::vector<std::pair<int, QualitySetting>> cases = {
      {0, QualitySetting::Low},       {2199, QualitySetting::Low},  {2200, QualitySetting::Medium},
      {4399, QualitySetting::Medium}, {4400, QualitySetting::High}, {16000, QualitySetting::High}};
  for (const auto& [mb, quality] : cases)
    EXPECT_EQ(SplashManager::QualityForMemory(mb), quality) << mb << " MB";
}

TEST_F(SplashTest, StartSetsTheDeviceDefaultsAndStoresTheQualityInTheProfile) {
  for (const auto& [mb, level] : std::vector<std::pair<int, int>>{{2199, 0}, {3000, 1}, {4400, 2}}) {
    Device::SetSystemMemoryMBForTests(mb);
    // These three are set to values Start must replace, so the checks below cannot pass on what
    // was already there.
    Device::SetTargetFrameRate(-1);
    Device::SetScreenSleepAllowed(true);
    global.userFlow = UserFlow::home;
    SplashManager* splash = MakeSplash();
    Frames(1);
    EXPECT_EQ(static_cast<int>(global.Quality), level) << mb << " MB";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), level) << mb << " MB";
    EXPECT_EQ(Device::TargetFrameRate(), 60);
    EXPECT_FALSE(Device::ScreenSleepAllowed());
    EXPECT_EQ(global.userFlow, UserFlow::startUp);
    EXPECT_EQ(splash->VersionVal->text, Device::ApplicationVersion());
    // The old splash is removed and a frame run before the next case, so two never run side by
    // side.
    Destroy(splash->gameObject());
    Frames(1);
  }
}

// The menu applies the player's stored level; on the first start that is the level this device was given,
// later the player's own choice, whatever the device.
TEST_F(SplashTest, TheFirstStartMakesTheDevicesLevelThePlayersChoice) {
  Device::SetSystemMemoryMBForTests(1024);
  SplashManager* first = MakeSplash();
  Frames(1);
  EXPECT_EQ(global.playerData.quality, QualitySetting::Low);
  // Low is stored as 0; reading the file shows that the level was saved and not just set in
  // memory.
  EXPECT_NE(testing::ReadAll(GlobalManager::SavePath()).find("\"quality\": 0"), std::string::npos);
  Destroy(first->gameObject());
  Frames(1);
  global.playerData.quality = QualitySetting::High;  // chosen in the settings
  // Start reads the profile from the file, so a choice left only in memory would be lost to the
  // stored Low.
  ASSERT_TRUE(global.SaveIntoJson());
  MakeSplash();
  Frames(1);
  EXPECT_EQ(global.playerData.quality, QualitySetting::High);
  EXPECT_EQ(global.Quality, QualitySetting::Low) << "the device's own level still starts the run";
}

TEST_F(SplashTest, StartLoadsTheSavedProfile) {
  testing::WriteRaw(folder.File(GlobalManager::kFileName), R"({"TotalGold": 321, "TotalSilver": 9})");
  MakeSplash();
  Frames(1);
  EXPECT_EQ(global.playerData.TotalGold, 321);
}

TEST_F(SplashTest, TheFuelPreferenceIsCreatedOnlyWhenAbsent) {
  // Three cases: no value gives 20, a stored 0 stays 0 and a stored 7 stays 7. The 0 matters,
  // because an empty tank must not be taken for a missing preference.
  for (const std::optional<int> saved :
       {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{7}}) {
    Prefs::DeleteAll();
    if (saved) Prefs::SetInt("totalFuel", *saved);
    SplashManager* splash = MakeSplash();
    Frames(1);
    EXPECT_EQ(Prefs::GetInt("totalFuel", -1), saved.value_or(20)) << "saved " << saved.value_or(-1);
    Destroy(splash->gameObject());
    Frames(1);
  }
  // The value reaches the file, so the next run finds it.
  Prefs::DeleteAll();
  MakeSplash();
  Frames(1);
  // Binding to the same folder again stands for the next run; a result of -1 would mean the key
  // was absent.
  Prefs::BindToFolder(folder.path());
  EXPECT_EQ(Prefs::GetInt("totalFuel", -1), 20);
}

TEST_F(SplashTest, TheBarFillsLinearlyOverEightSecondsThenTheMenuIsAskedFor) {
  SplashManager* splash = MakeSplash();
  Frames(1);
  EXPECT_FLOAT_EQ(splash->time, 4.0f) << "set to 8 only once the first wait is over";
  Frames(10);  // 0.22 s
  EXPECT_FLOAT_EQ(splash->time, 8.0f);
  Frames(195);  // 4.12 s: the tween started at about 0.12 s, half way
  // The tween has run 4.12 - 0.12 = 4 s of its 8, so the scale is 0.5; the 0.01 of slack allows
  // 0.08 s, or four frames, either way.
  EXPECT_NEAR(splash->Filler->localScale().x, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(splash->Filler->localScale().y, 1.0f);
  Frames(194);  // 8.0 s
  EXPECT_FALSE(splash->menuLoad()) << "the menu is asked for 8.1 s after the start";
  Frames(10);  // 8.2 s
  // Stops the test here when there is no load, since the lines below dereference it.
  ASSERT_TRUE(splash->menuLoad());
  EXPECT_EQ(splash->menuLoad()->sceneBuildIndex(), 1);
  EXPECT_FLOAT_EQ(splash->Filler->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(splash->Filler->localScale().z, 1.0f);
  // Until the menu scene exists the load fails, saying so.
  EXPECT_TRUE(splash->menuLoad()->failed());
  EXPECT_TRUE(testing::DiagnosticsMention("MainMenu")) << "expected a diagnostic naming the missing scene";
}

TEST_F(SplashTest, TheSplashWaitsInScaledTime) {
  SplashManager* splash = MakeSplash();
  Time::SetTimeScale(0.0f);
  // 12 s of unscaled time, well past the 8.1 s the splash needs, yet it must not get beyond its
  // first wait.
  Frames(600);
  EXPECT_FALSE(splash->menuLoad());
  EXPECT_FLOAT_EQ(splash->time, 4.0f);
  Time::SetTimeScale(2.0f);
  // At double speed each frame counts 0.04 s, so 206 frames give 8.24 s, just over the 8.1 s
  // needed.
  Frames(206);  // 8.24 s of scaled time
  EXPECT_TRUE(splash->menuLoad());
}

}  // namespace
}  // namespace hl
