/*
 * Checks the race's audio manager: which clip goes to which source, at what volume and pitch, and
 * how the sound switch, the music switch and the pause act on it. The fixture supplies an audio
 * system with a silent backend and a race controller that holds the profile and the pause
 * notification. Tests set the profile and preferences first and then call StartRace, because the
 * manager takes its switches and music volume from them when it starts. One-shot counts and the
 * backend's voices show what was played; the music source's clip, time and playing state show the
 * rest.
 */
#include <set>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "content/audio/GameAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "services/AudioManager_GP.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class RaceAudioTest : public EngineTest {
 protected:
  testing::TempDataFolder folder;
  GlobalManager global;
  GameManager* gm = nullptr;

  void SetUp() override {
    engine.AddSystem<AudioSystem>();
    // The race controller only as the holder of the profile and the pause notification.
    GameObject* hub = GameObject::Create("RaceScene");
    // Made inactive before the controller is added, so the controller does not start a race. That
    // is why Instance is set by hand below.
    hub->SetActive(false);
    gm = hub->AddComponent<GameManager>();
    gm->globalManager = &global;
    GameManager::Instance = gm;
  }
  void TearDown() override {
    // Instance is static and would otherwise keep pointing at a controller that the engine's
    // teardown destroys.
    GameManager::Instance = nullptr;
    EngineTest::TearDown();
  }
  // The static cast is valid only while the tests run on the silent backend.
  SilentAudioBackend& Backend() { return static_cast<SilentAudioBackend&>(AudioSystem::Require().Backend()); }
  // The race audio as the scene makes it, after its start.
  AudioManager_GP* StartRace() {
    AudioManager_GP* audio = BuildRaceAudio(nullptr);
    Frames(1);
    return audio;
  }
  // The source must have at least one one-shot; with a count of 0 the index would be -1.
  const SilentAudioBackend::Voice& LastShot(const AudioSource& source) {
    return *Backend().Find(source.OneShotVoice(source.OneShotCount() - 1));
  }
};

TEST_F(RaceAudioTest, TheRaceStartsAPickedMusicAtTheStoredVolumeAndRevsTheEngine) {
  Prefs::SetFloat("Music", 0.3f);
  AudioManager_GP* audio = StartRace();
  EXPECT_EQ(audio->Glbl, &global) << "the profile comes through the race controller";
  EXPECT_TRUE(audio->BG_Music->isPlaying());
  EXPECT_EQ(audio->BG_Music->clip(), audio->Musics[0]);
  EXPECT_FLOAT_EQ(audio->MusicVol, 0.3f);
  EXPECT_FLOAT_EQ(audio->BG_Music->volume(), 0.3f);
  // The single one-shot is the revs that the start itself plays.
  ASSERT_EQ(audio->NitroSFX->OneShotCount(), 1);
  EXPECT_EQ(LastShot(*audio->NitroSFX).clip, audio->MixRevsSound);
  EXPECT_EQ(audio->SFX->OneShotCount(), 0);

  audio->PlayMainMenuMusic();  // the race is over
  EXPECT_TRUE(audio->BG_Music->isPlaying());
  EXPECT_EQ(audio->BG_Music->clip(), audio->MainMenuMusic);
  EXPECT_FLOAT_EQ(audio->BG_Music->volume(), 0.3f) << "the result music keeps the race music's volume";
}

TEST_F(RaceAudioTest, AFreshInstallationHearsTheRaceMusicAtHalfVolume) {
  // No "Music" preference is stored here, so this is the default volume.
  AudioManager_GP* audio = StartRace();
  EXPECT_FLOAT_EQ(audio->MusicVol, 0.5f);
  EXPECT_FLOAT_EQ(audio->BG_Music->volume(), 0.5f);
}

TEST_F(RaceAudioTest, EveryRaceMusicCanBePicked) {
  std::vector<AudioClipPtr> musics;
  for (int i = 0; i < 3; ++i)
    musics.push_back(AudioClip::FromFloat("Race" + std::to_string(i), 1, 22050, std::vector<float>(64)));
  std::set<std::string> heard;
  // Each round seeds the generator and makes a new manager, as the pick happens at the start.
  // Fixed seeds give the same 40 picks in every run, so the test cannot fail by chance.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random::InitState(seed);
    GameObject* object = GameObject::Create("Audio");
    auto* audio = object->AddComponentWith<AudioManager_GP>([&](AudioManager_GP& a) {
      // The source is made inside the setup, so both it and the clips are in place before the
      // manager starts. With playOnAwake off, only the manager can start the music.
      a.BG_Music = object->AddComponentWith<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
      a.Musics = musics;
    });
    Frames(1);
    heard.insert(audio->BG_Music->clip()->name());
    Destroy(object);
  }
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(RaceAudioTest, EachRaceSoundPlaysItsClipOnceOnItsSourceAtItsPitch) {
  AudioManager_GP* audio = StartRace();
  struct Case {
    const char* name;
    void (*play)(AudioManager_GP&);
    // Pointers to members let the table name a source and a clip without a manager; they are
    // resolved against the real one in the loop.
    AudioSource* AudioManager_GP::*source;
    AudioClipPtr AudioManager_GP::*clip;
    float pitch;
  };
  // Pitch belongs to the source and outlasts a sound, so the order of the rows counts: "finish" at
  // 1.0 follows the skid at 1.5, and "nitro off" at 1.0 follows 1.4. A sound that failed to set
  // its own pitch would inherit the earlier one.
  const Case cases[] = {
      {"check point", [](AudioManager_GP& a) { a.PlayCheckpointSound(); }, &AudioManager_GP::SFX,
       &AudioManager_GP::CheckPoint, 1.0f},
      {"start skid", [](AudioManager_GP& a) { a.PlayStartSkidSound(); }, &AudioManager_GP::SFX,
       &AudioManager_GP::StartSkidSound, 1.5f},
      {"finish", [](AudioManager_GP& a) { a.PlayFinishSound(); }, &AudioManager_GP::SFX,
       &AudioManager_GP::FinishLine, 1.0f},
      {"coin", [](AudioManager_GP& a) { a.PlayCoinPickup(); }, &AudioManager_GP::SFX,
       &AudioManager_GP::CoinPickup, 1.0f},
      {"nitro on, double", [](AudioManager_GP& a) { a.PlayNOSStart(1.4f); }, &AudioManager_GP::NitroSFX,
       &AudioManager_GP::NosStartSound, 1.4f},
      {"nitro off", [](AudioManager_GP& a) { a.PlayNOSEnd(); }, &AudioManager_GP::NitroSFX,
       &AudioManager_GP::NOSEndSound, 1.0f},
      {"nitro on, single", [](AudioManager_GP& a) { a.PlayNOSStart(1.1f); }, &AudioManager_GP::NitroSFX,
       &AudioManager_GP::NosStartSound, 1.1f},
      {"revs", [](AudioManager_GP& a) { a.PlayMixRevSound(); }, &AudioManager_GP::NitroSFX,
       &AudioManager_GP::MixRevsSound, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& source = *(audio->*c.source);
    // The source that must stay silent: for "coin" on SFX this is NitroSFX, for "revs" it is SFX.
    AudioSource& other = *(audio->*c.source == audio->SFX ? audio->NitroSFX : audio->SFX);
    // Counts are compared with their value before the call, since NitroSFX may already hold the
    // revs from the start.
    const int before = source.OneShotCount();
    const int otherBefore = other.OneShotCount();
    c.play(*audio);
    ASSERT_EQ(source.OneShotCount(), before + 1);
    EXPECT_EQ(other.OneShotCount(), otherBefore);
    ASSERT_NE(audio->*c.clip, nullptr);
    EXPECT_EQ(LastShot(source).clip, audio->*c.clip);
    EXPECT_FLOAT_EQ(source.pitch(), c.pitch);
    Frames(150);  // let it end, so the next count starts clean
  }
}

TEST_F(RaceAudioTest, WithSoundOffNoRaceSoundPlaysUntilItIsSwitchedOn) {
  // Set before StartRace, because the manager copies the switch when it starts.
  global.playerData.isSoundOn = false;
  AudioManager_GP* audio = StartRace();
  EXPECT_FALSE(audio->isSoundEnabled);
  EXPECT_EQ(audio->NitroSFX->OneShotCount(), 0) << "no revs at the start";
  audio->PlayCheckpointSound();
  audio->PlayFinishSound();
  audio->PlayCoinPickup();
  audio->PlayStartSkidSound();
  audio->PlayNOSStart(1.2f);
  audio->PlayNOSEnd();
  audio->PlayMixRevSound();
  EXPECT_EQ(audio->SFX->OneShotCount() + audio->NitroSFX->OneShotCount(), 0);
  EXPECT_TRUE(audio->BG_Music->isPlaying()) << "the sound switch leaves the music alone";

  // The pause screen writes the race's switch first and the profile after it.
  audio->isSoundEnabled = true;
  // The profile still says off at this point, so the coin is heard on the strength of the
  // manager's own flag.
  audio->PlayCoinPickup();
  EXPECT_EQ(audio->SFX->OneShotCount(), 1);
  global.playerData.isSoundOn = true;
  // The reverse case: the profile now says on, yet the manager's flag keeps the coin silent and
  // the count stays at 1.
  audio->ToggleSound(false);
  audio->PlayCoinPickup();
  EXPECT_EQ(audio->SFX->OneShotCount(), 1);
  audio->ToggleSound(true);
  audio->PlayCoinPickup();
  EXPECT_EQ(audio->SFX->OneShotCount(), 2);
  audio->ToggleSound(false);
  EXPECT_EQ(audio->SFX->OneShotCount(), 2) << "a sound already playing is not cut";
}

TEST_F(RaceAudioTest, WithMusicOffNoMusicPlaysAndSwitchingItOnStartsTheRaceMusic) {
  global.playerData.isMusicOn = false;
  Prefs::SetFloat("Music", 0.8f);
  AudioManager_GP* audio = StartRace();
  EXPECT_FALSE(audio->isMusicEnabled);
  EXPECT_FALSE(audio->BG_Music->isPlaying());
  audio->PlayMusic();
  audio->PlayMainMenuMusic();
  EXPECT_FALSE(audio->BG_Music->isPlaying());
  // The race music was picked at the start although music is off, and PlayMainMenuMusic leaves the
  // clip as it is. Switching music on later therefore has the race music ready.
  EXPECT_EQ(audio->BG_Music->clip(), audio->Musics[0]) << "the result music was not put on either";

  audio->ToggleMusic(true);  // the pause screen: the race audio first, then the profile
  EXPECT_TRUE(audio->BG_Music->isPlaying());
  // The stored volume is applied even though the music was off when the race started.
  EXPECT_FLOAT_EQ(audio->BG_Music->volume(), 0.8f);
  global.playerData.isMusicOn = true;
  EXPECT_TRUE(audio->isMusicEnabled);

  audio->ToggleMusic(false);
  EXPECT_FALSE(audio->BG_Music->isPlaying());
  global.playerData.isMusicOn = false;
  audio->PlayMainMenuMusic();
  EXPECT_FALSE(audio->BG_Music->isPlaying());
}

TEST_F(RaceAudioTest, PausingHoldsTheMusicWhereItIsAndResumingGoesOn) {
  AudioManager_GP* audio = StartRace();
  Frames(50);
  // Opening the pause screen re-applies the music switch before the pause is raised.
  const float before = audio->BG_Music->time();
  // The music has run for about 1 s by now, so a restart would put its time back near 0 and fail
  // the check below.
  audio->ToggleMusic(true);
  EXPECT_GE(audio->BG_Music->time(), before) << "re-applying the switch does not restart the music";
  gm->onDidPause.Invoke(true);
  EXPECT_FALSE(audio->BG_Music->isPlaying());
  const float held = audio->BG_Music->time();
  Frames(50);
  EXPECT_FLOAT_EQ(audio->BG_Music->time(), held);
  // The switch is on but the pause still holds. The manager has to keep the two apart, or this
  // call would start music behind the pause screen.
  audio->ToggleMusic(true);  // the pause screen's switch pressed again while paused
  EXPECT_FALSE(audio->BG_Music->isPlaying());
  EXPECT_FLOAT_EQ(audio->BG_Music->time(), held);

  gm->onDidPause.Invoke(false);
  EXPECT_TRUE(audio->BG_Music->isPlaying());
  Frames(10);
  // Ten frames are 0.2 s; the tolerance of 0.05 s allows for two and a half frames of timing
  // difference.
  EXPECT_NEAR(audio->BG_Music->time(), held + 0.2f, 0.05f) << "picks up where it was held";

  // Music switched off and on again while paused waits for the resume.
  gm->onDidPause.Invoke(true);
  // Switching off during the pause must not lose the pause itself: the following switch-on waits,
  // and the music starts on Invoke(false).
  audio->ToggleMusic(false);
  audio->ToggleMusic(true);
  EXPECT_FALSE(audio->BG_Music->isPlaying());
  gm->onDidPause.Invoke(false);
  EXPECT_TRUE(audio->BG_Music->isPlaying());

  // Off when the pause comes: resuming does not bring it back.
  audio->ToggleMusic(false);
  // With the music already off, the pause has nothing to hold, so the resume must go by the switch
  // and not simply start the source.
  gm->onDidPause.Invoke(true);
  gm->onDidPause.Invoke(false);
  EXPECT_FALSE(audio->BG_Music->isPlaying());
}

TEST_F(RaceAudioTest, TheAudioLeavesThePauseNotificationWhenItGoes) {
  const int before = gm->onDidPause.Count();
  AudioManager_GP* audio = StartRace();
  // Exactly one handler is added, so the count can return to its old value when the manager goes.
  EXPECT_EQ(gm->onDidPause.Count(), before + 1);
  Destroy(audio->gameObject());
  Frames(1);
  EXPECT_EQ(gm->onDidPause.Count(), before);
  // A handler left behind would be called here on a destroyed manager; the test passes by getting
  // through this call.
  gm->onDidPause.Invoke(true);
}

TEST_F(RaceAudioTest, ARaceWithoutMusicReportsItAndStillPlaysItsSounds) {
  Debug::ClearDiagnostics();
  GameObject* object = GameObject::Create("Audio");
  auto* audio = object->AddComponent<AudioManager_GP>();
  // The fields are filled after the component is added but before the first frame, which is when
  // the manager starts. Musics is left empty on purpose.
  audio->BG_Music = object->AddComponentWith<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
  audio->SFX = object->AddComponent<AudioSource>();
  // BuildRaceAudio makes a second, complete manager just to lend its coin clip. It plays on its
  // own sources, so the count on this SFX stays unaffected.
  audio->CoinPickup = BuildRaceAudio(nullptr)->CoinPickup;
  Frames(1);
  EXPECT_TRUE(testing::DiagnosticsMention("Musics holds no race music"));
  EXPECT_FALSE(audio->BG_Music->isPlaying());
  audio->PlayCoinPickup();
  EXPECT_EQ(audio->SFX->OneShotCount(), 1);
}

}  // namespace
}  // namespace hl
