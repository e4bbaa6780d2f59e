/*
 * Runs the settings panel against a real profile, audio manager and save file. A switch or
 * graphics level goes from Settings into playerData, the saved text and the running audio or
 * render level, and shows in the buttons, where the disabled one marks the current choice.
 * InitializeSounds works the other way, bringing buttons, music and render level in line with the
 * profile. The panel has no animator, so leaving it calls OpenHome or OpenShop at once.
 */
#include "TestEngine.h"
#include "content/audio/GameAudio.h"
#include "menu/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/render/QualitySettings.h"
#include "platform/storage/TextFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "progress/GlobalManager.h"
#include "services/GlobalAudioManager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class SettingsTest : public EngineTest {
 protected:
  // Declared before global so that the folder exists when the profile is constructed and is still
  // there when it is destroyed.
  testing::TempDataFolder folder;
  GlobalManager global;
  GlobalAudioManager* audio = nullptr;
  Settings* settings = nullptr;
  int rendering = 0;

  void SetUp() override {
    engine.AddSystem<AudioSystem>();
    // The quality level is static state that outlives the test, so the value found here is put
    // back in TearDown.
    rendering = QualitySettings::GetQualityLevel();
    audio = BuildGlobalAudioManager(&global);
    GameObject* go = GameObject::Create("Settings");
    settings = go->AddComponent<Settings>();
    settings->canvas = go->AddComponent<Canvas>();
    settings->GM = &global;
    auto button = [&](const char* name) {
      return GameObject::Create(name, &go->transform())->AddComponent<Button>();
    };
    settings->SoundOn = button("SoundOn");
    settings->SoundOff = button("SoundOff");
    settings->MusicOn = button("MusicOn");
    settings->MusicOff = button("MusicOff");
    // The order is the meaning: a button's index is its graphics level, so Low is 0, Medium 1 and
    // High 2.
    for (const char* name : {"Low", "Medium", "High"}) settings->qualityBtns.push_back(button(name));
    settings->TickImg = &GameObject::Create("Tick", &go->transform())->transform();
  }
  void TearDown() override {
    QualitySettings::SetQualityLevel(rendering);
    // The links test installs a hook that refers to a local vector, so it must be replaced before
    // another test opens an address.
    Device::SetUrlOpenHookForTests({});
    EngineTest::TearDown();
  }
  // Reads the file and not the profile in memory, so a match proves that the change was written
  // out.
  std::string Saved() const { return testing::ReadAll(GlobalManager::SavePath()); }
  // The one false entry is the chosen level: High gives true, true, false.
  std::vector<bool> QualityButtons() const {
    std::vector<bool> on;
    for (Button* b : settings->qualityBtns) on.push_back(b->interactable());
    return on;
  }
};

TEST_F(SettingsTest, TheMenuStartsWithTheSavedSwitchesAndSilentMusicWhenItIsOff) {
  global.playerData.isSoundOn = true;
  global.playerData.isMusicOn = false;
  global.playerData.quality = QualitySetting::High;
  // Music is requested before the panel starts, with its switch already off; after both calls the
  // source must be silent.
  audio->PlayMusic();
  settings->InitializeSounds();
  // Sound on and music off give opposite button pairs, so a mix-up between the two switches would
  // show.
  EXPECT_FALSE(settings->SoundOn->interactable());
  EXPECT_TRUE(settings->SoundOff->interactable());
  EXPECT_TRUE(settings->MusicOn->interactable());
  EXPECT_FALSE(settings->MusicOff->interactable());
  EXPECT_FALSE(audio->MusicSource->isPlaying());
  EXPECT_EQ(QualityButtons(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "the saved choice is what renders";
}

// Each switch is saved under its own key at once and acts on what is playing at once.
TEST_F(SettingsTest, TheSwitchesSaveAtOnceAndSilenceWhatIsPlaying) {
  settings->InitializeSounds();
  audio->FxSource->SetClip(audio->BtnClick);
  audio->FxSource->Play();
  // Asserted because the silence checked further down would prove nothing if the music had never
  // started.
  ASSERT_TRUE(audio->MusicSource->isPlaying());

  settings->ToggleSound(false);
  EXPECT_NE(Saved().find("\"isSoundOn\": false"), std::string::npos) << Saved();
  EXPECT_FALSE(audio->FxSource->isPlaying()) << "a sound under way stops with the switch";
  EXPECT_TRUE(settings->SoundOn->interactable());
  EXPECT_FALSE(settings->SoundOff->interactable());

  settings->ToggleMusic(false);
  EXPECT_NE(Saved().find("\"isMusicOn\": false"), std::string::npos);
  EXPECT_FALSE(audio->MusicSource->isPlaying());
  // Sound is still off at this point, so the music coming back also shows that the two switches
  // are independent.
  settings->ToggleMusic(true);
  EXPECT_TRUE(audio->MusicSource->isPlaying());
  EXPECT_NE(Saved().find("\"isMusicOn\": true"), std::string::npos);
}

TEST_F(SettingsTest, AGraphicsLevelIsStoredShownAndRendered) {
  // Each level differs from the one before it, and the run ends on 1, which the checks after the
  // loop rely on.
  for (int level : {0, 2, 1}) {
    SCOPED_TRACE(level);
    settings->SetGraphicsQuality(level);
    EXPECT_EQ(static_cast<int>(global.playerData.quality), level);
    EXPECT_EQ(static_cast<int>(global.Quality), level);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), level);
    EXPECT_NE(Saved().find("\"quality\": " + std::to_string(level)), std::string::npos);
    // The tick is moved by making it a child of the chosen button, so its parent tells which level
    // is marked.
    EXPECT_EQ(settings->TickImg->parent(),
              &settings->qualityBtns[static_cast<std::size_t>(level)]->transform());
    EXPECT_FALSE(settings->qualityBtns[static_cast<std::size_t>(level)]->interactable());
  }
  // The level already chosen stays disabled and is saved again; a level that is not one changes nothing.
  const std::uint64_t writes = TextFile::WriteCount();
  settings->SetGraphicsQuality(1);
  EXPECT_EQ(TextFile::WriteCount(), writes + 1);
  EXPECT_EQ(QualityButtons(), (std::vector<bool>{true, false, true}));
  // 3 is one past the last button and -1 would turn into a huge index, so both must be refused
  // before the button list is read.
  for (int bad : {3, -1}) settings->SetGraphicsQuality(bad);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(global.playerData.quality, QualitySetting::Medium);
}

TEST_F(SettingsTest, TheLinksOpenThePrivacyPolicyAndThisGamesStorePage) {
  std::vector<std::string> opened;
  Device::SetUrlOpenHookForTests([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  settings->privacyPolicyUrl = "https://hoverline.example/privacy";
  settings->storeDetailsUrl = "https://store.example/store/apps/details";
  settings->PrivacyPolicy();
  settings->RateUs();
  // Asserted because the two lines below would read past the end of a shorter list.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "https://hoverline.example/privacy");
  EXPECT_EQ(opened[1], "https://store.example/store/apps/details?id=" + Device::PackageId());
}

TEST_F(SettingsTest, LeavingOpensHomeOrTheShop) {
  int home = 0, shop = 0;
  settings->OpenHome = [&] { ++home; };
  settings->OpenShop = [&] { ++shop; };
  settings->Initialize();
  settings->BackToHome();
  EXPECT_EQ(home, 1);
  EXPECT_FALSE(settings->canvas->enabled());
  // Shown again because BackToHome hid the panel. Home staying at 1 afterwards shows that the
  // first exit left nothing behind to run with the second.
  settings->Initialize();
  settings->OpenShopFromSettings();
  EXPECT_EQ(shop, 1);
  EXPECT_EQ(home, 1);
}

}  // namespace
}  // namespace hl
