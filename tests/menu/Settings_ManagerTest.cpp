/*
 * Checks the controller that holds the music and effect volumes in steps of 0.1. On activation it
 * reads both from Prefs, lights one picture per step and sets the music source. The add and minus
 * calls then change its working values, the pictures and what is heard, while Prefs keeps the old
 * numbers until saveMusicSfxValue. The nitro zone is handed no pointer to the controller, so one
 * must be active before a car enters.
 */
#include "TestEngine.h"
#include "content/audio/GameAudio.h"
#include "menu/Settings_Manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "progress/GlobalManager.h"
#include "race/NitroScript.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class VolumeControllerTest : public EngineTest {
 protected:
  testing::TempDataFolder folder;
  GlobalManager global;

  void SetUp() override { engine.AddSystem<AudioSystem>(); }

  Settings_Manager* Controller() {
    GameObject* go = GameObject::Create("Volume");
    // Kept inactive while it is wired up, because activation is when the controller reads its
    // pictures, sources and profile; activated earlier, it would find them missing.
    go->SetActive(false);
    auto* volume = go->AddComponent<Settings_Manager>();
    volume->globalManager = &global;
    volume->selected_sound_sprite = "lit";
    volume->unselected_sound_sprite = "dark";
    for (int i = 0; i < Settings_Manager::kSteps; ++i) {
      volume->musicImages.push_back(GameObject::Create("m", &go->transform())->AddComponent<Image>());
      volume->sfxImages.push_back(GameObject::Create("s", &go->transform())->AddComponent<Image>());
    }
    volume->musicSource = go->AddComponent<AudioSource>();
    volume->sfxSource = GameObject::Create("Fx", &go->transform())->AddComponent<AudioSource>();
    volume->AirWrench = volume->ButtonClick = MakeTone(0.1f);
    go->SetActive(true);
    return volume;
  }
  // A mono clip at 8000 samples a second, so 0.1 s makes 800 samples.
  static AudioClipPtr MakeTone(float seconds) {
    return AudioClip::FromFloat("tone", 1, 8000,
                                std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.1f));
  }
  // Counts the lit pictures without looking at their position, so it does not show which ones are
  // lit.
  static int Lit(const std::vector<Image*>& steps) {
    int lit = 0;
    for (Image* step : steps) lit += step->sprite == "lit";
    return lit;
  }
};

TEST_F(VolumeControllerTest, AFreshInstallationGetsTheFourDefaultsAndAnOlderOneKeepsItsOwn) {
  Settings_Manager* fresh = Controller();
  // The fallback of -1 is no valid setting, so a key that was never written cannot pass for a
  // default.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Sfx", -1), 1.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Music", -1), 0.5f);
  EXPECT_EQ(Prefs::GetInt("Graphics", -1), 1);
  EXPECT_EQ(Prefs::GetInt("Controls", -1), 1);
  EXPECT_EQ(Lit(fresh->musicImages), 5);
  EXPECT_EQ(Lit(fresh->sfxImages), 10);

  // Removes what the first controller stored. Only the two volumes are then put back, which makes
  // the second controller see an older installation.
  Prefs::DeleteAll();
  Prefs::SetFloat("Sfx", 0.3f);
  Prefs::SetFloat("Music", 0.7f);
  Settings_Manager* older = Controller();
  EXPECT_FALSE(Prefs::HasKey("Graphics")) << "the four are written together or not at all";
  // The two volumes differ, 0.7 for seven pictures and 0.3 for three, so swapped keys would show.
  EXPECT_EQ(Lit(older->musicImages), 7);
  EXPECT_EQ(Lit(older->sfxImages), 3);
  EXPECT_FLOAT_EQ(older->musicSource->volume(), 0.7f);
}

TEST_F(VolumeControllerTest, TheStepsStopAtTheEndsAndAreStoredOnlyWhenSaved) {
  struct Case {
    float start;
    int presses;  // + up, - down
    float value;
    int lit;
  };
  const Case cases[] = {
      {0.5f, 5, 1.0f, 10},  {0.5f, 6, 1.0f, 10},  // a sixth press changes nothing
      {0.1f, -1, 0.0f, 0},  {0.05f, -1, 0.0f, 0}, {0.0f, -3, 0.0f, 0},
      {0.0f, 10, 1.0f, 10},  // counted in whole steps: ten presses from nothing light all ten
      {0.7f, -3, 0.4f, 4},
  };
  // For example, 0.7 with three presses down goes from seven steps to four, lighting four pictures
  // at 0.4, while 0.05 with one press down stops at 0 and does not reach -0.05.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " " << c.presses);
    // Both keys must be stored before Controller is called, since activation reads them and would
    // otherwise write the defaults.
    Prefs::SetFloat("Music", c.start);
    Prefs::SetFloat("Sfx", c.start);
    Settings_Manager* volume = Controller();
    for (int i = 0; i < std::abs(c.presses); ++i) {
      if (c.presses > 0) {
        volume->AddMusic();
        volume->AddSfx();
      } else {
        volume->minusMusic();
        volume->minusSfx();
      }
    }
    // Compared with a tolerance because tenths are not exact in binary: adding 0.1f ten times
    // gives slightly more than 1.
    EXPECT_NEAR(volume->music_temp, c.value, 1e-5f);
    EXPECT_EQ(volume->music_volume, c.lit);
    EXPECT_EQ(Lit(volume->musicImages), c.lit);
    EXPECT_EQ(volume->sfx_volume, c.lit);
    EXPECT_NEAR(volume->musicSource->volume(), c.value, 1e-5f) << "the edit is heard at once";
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), c.start) << "not stored before it is saved";
    volume->saveMusicSfxValue();
    EXPECT_NEAR(Prefs::GetFloat("Music"), c.value, 1e-5f);
    EXPECT_NEAR(Prefs::GetFloat("Sfx"), c.value, 1e-5f);
    // Takes this round's controller out of play before the next one is built, so that a single one
    // is active at a time.
    volume->gameObject()->SetActive(false);
  }
}

// The nitro hiss and the button sounds play at the saved effect volume, and not at all with sounds off.
TEST_F(VolumeControllerTest, TheOneShotsPlayAtTheSavedVolumeAndMindTheSoundSwitch) {
  Prefs::SetFloat("Sfx", 0.6f);
  Prefs::SetFloat("Music", 0.5f);
  Settings_Manager* volume = Controller();
  ASSERT_EQ(Settings_Manager::instance, volume);
  // With the source at full volume, the expected gain of 0.6 can come only from the saved effect
  // volume.
  volume->sfxSource->SetVolume(1.0f);
  volume->PlayAirWrenchSound();
  ASSERT_EQ(volume->sfxSource->OneShotCount(), 1);
  auto& backend = static_cast<SilentAudioBackend&>(AudioSystem::Require().Backend());
  EXPECT_FLOAT_EQ(backend.Find(volume->sfxSource->OneShotVoice(0))->gain, 0.6f);
  // Clears the first one-shot so that the count at the end covers just the two calls made with
  // sounds off.
  volume->sfxSource->Stop();
  global.playerData.isSoundOn = false;
  volume->PlayAirWrenchSound();
  volume->PlayBtnClick();
  EXPECT_EQ(volume->sfxSource->OneShotCount(), 0);
}

// The race's nitro zones hiss through the volume controller, for the player's car only.
TEST_F(VolumeControllerTest, ANitroZoneHissesWhenThePlayersCarDrivesIn) {
  engine.AddSystem<PhysicsWorld>();
  Settings_Manager* volume = Controller();
  auto* zone = GameObject::Create("NitroZone")->AddComponent<NitroScript>();
  GameObject* player = GameObject::Create("PlayerCar");
  player->tag = "Player";
  // The tag is on the parent while the collider sits on this child, so the zone has to look above
  // the collider's own object to recognise the player.
  GameObject* body = GameObject::Create("Body", &player->transform());
  auto* opponent = GameObject::Create("Opponent")->AddComponent<BoxCollider>();
  // The opponent goes first, so the count of 0 and then 1 ties the hiss to the player's car alone.
  zone->OnTriggerEnter(*opponent);
  EXPECT_EQ(volume->sfxSource->OneShotCount(), 0);
  zone->OnTriggerEnter(*body->AddComponent<BoxCollider>());
  EXPECT_EQ(volume->sfxSource->OneShotCount(), 1);
}

}  // namespace
}  // namespace hl
