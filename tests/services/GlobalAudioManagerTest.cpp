/*
 * Exercises the audio manager that outlives scene loads: its menu music, its interface sounds, and
 * the rule that only one copy stays. The music and sound switches travel from the profile file
 * into the profile in memory when a manager is built, and from there into the manager when its
 * settings methods are called. The tests therefore save a profile first, build the manager, then
 * change the profile in memory and call the update method. The static Instance pointer and the
 * stored volume are shared between managers, so some tests destroy or reload copies on purpose.
 */
#include "TestEngine.h"
#include "content/audio/GameAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneSystem.h"
#include "platform/storage/Prefs.h"
#include "progress/GlobalManager.h"
#include "services/GlobalAudioManager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

using testing::DiagnosticsMention;

class GlobalAudioTest : public EngineTest {
 protected:
  testing::TempDataFolder folder;
  GlobalManager global;

  void SetUp() override {
    engine.AddSystem<SceneSystem>();
    engine.AddSystem<AudioSystem>();
  }
  // The cast relies on the audio system running on the silent backend, as it does in these tests.
  SilentAudioBackend& Backend() { return static_cast<SilentAudioBackend&>(AudioSystem::Require().Backend()); }
  // The profile as the file holds it; memory is then set the other way, so only a reload gives the file's.
  void SaveSwitches(bool music, bool sound) {
    global.playerData.isMusicOn = music;
    global.playerData.isSoundOn = sound;
    ASSERT_TRUE(global.SaveIntoJson());
    global.playerData.isMusicOn = !music;
    global.playerData.isSoundOn = !sound;
  }
};

TEST_F(GlobalAudioTest, TheMenuMusicFollowsTheProfileFileAndTheSettingsSwitch) {
  SaveSwitches(/*music=*/false, /*sound=*/true);
  // The file says music off while memory says on, so the value checked below can only have come
  // from the file.
  GlobalAudioManager* audio = BuildGlobalAudioManager(&global);
  Frames(1);
  EXPECT_EQ(GlobalAudioManager::Instance, audio);
  EXPECT_FALSE(global.playerData.isMusicOn) << "the profile is read again from its file at creation";
  EXPECT_FALSE(audio->isMusicOn);
  // The clip is assigned even with music off, so switching it on later needs nothing but a play.
  EXPECT_EQ(audio->MusicSource->clip(), audio->BGMuisc);
  EXPECT_FALSE(audio->MusicSource->isPlaying());

  audio->PlayMusic();
  EXPECT_FALSE(audio->MusicSource->isPlaying()) << "PlayMusic minds the switch";

  global.playerData.isMusicOn = true;  // the settings panel switched music on
  audio->UpadateMusicSettings();
  EXPECT_TRUE(audio->MusicSource->isPlaying());
  EXPECT_TRUE(audio->MusicSource->loop());

  global.playerData.isMusicOn = false;
  audio->UpadateMusicSettings();
  EXPECT_FALSE(audio->MusicSource->isPlaying());
}

TEST_F(GlobalAudioTest, ReapplyingTheSwitchLeavesARunningLoopInPlace) {
  SaveSwitches(true, true);
  GlobalAudioManager* audio = BuildGlobalAudioManager(&global);
  // 50 frames of 0.02 s are one second, enough to move the loop clearly away from its start.
  Frames(50);
  const float before = audio->MusicSource->time();
  ASSERT_GT(before, 0.5f);
  audio->UpadateMusicSettings();  // what every menu load does
  // A restart would put the time back near 0, below the value noted before the call.
  EXPECT_GE(audio->MusicSource->time(), before);
  audio->StopMusic();
  EXPECT_FALSE(audio->MusicSource->isPlaying());
  audio->UpadateMusicSettings();
  EXPECT_TRUE(audio->MusicSource->isPlaying());
  EXPECT_FLOAT_EQ(audio->MusicSource->time(), 0.0f) << "a stopped loop starts from the top";
}

TEST_F(GlobalAudioTest, TheMenuMusicPlaysAtTheStoredVolume) {
  struct Case {
    bool stored;
    float value;
    float heard;
    bool warned;
  };
  // With no key the volume is the default 0.5, while a stored 0 is a real choice and stays silent.
  // Values outside 0 to 1 are clamped and reported: 7 becomes 1 and -2 becomes 0.
  for (const Case& c :
       {Case{false, 0.0f, 0.5f, false}, Case{true, 0.3f, 0.3f, false}, Case{true, 0.0f, 0.0f, false},
        Case{true, 7.0f, 1.0f, true}, Case{true, -2.0f, 0.0f, true}}) {
    SCOPED_TRACE(c.value);
    // Each row looks for its own warning, so one left by an earlier row must not be found again.
    Debug::ClearDiagnostics();
    if (c.stored)
      Prefs::SetFloat("Music", c.value);
    else
      Prefs::DeleteKey("Music");
    SaveSwitches(true, true);
    GlobalAudioManager* audio = BuildGlobalAudioManager(&global);
    EXPECT_FLOAT_EQ(audio->MusicSource->volume(), c.heard);
    // Even at volume 0 the loop runs, since volume and the music switch are separate.
    EXPECT_TRUE(audio->MusicSource->isPlaying());
    EXPECT_EQ(DiagnosticsMention("\"Music\""), c.warned);
    // The instance has to be gone before the next row builds its manager, which would otherwise
    // count as a later copy; the frame lets the destruction take effect.
    Destroy(audio->gameObject());
    Frames(1);
    EXPECT_EQ(GlobalAudioManager::Instance, nullptr);
  }
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), -2.0f) << "a bad stored value is reported, not rewritten";
}

TEST_F(GlobalAudioTest, InterfaceSoundsPlayOnlyWithSoundOn) {
  SaveSwitches(true, /*sound=*/false);
  GlobalAudioManager* audio = BuildGlobalAudioManager(&global);
  using Play = void (GlobalAudioManager::*)();
  struct Case {
    Play play;
    AudioClipPtr GlobalAudioManager::*clip;
  };
  const Case cases[] = {{&GlobalAudioManager::PlaySound_BtnClick, &GlobalAudioManager::BtnClick},
                        {&GlobalAudioManager::PlaySound_PanelOut, &GlobalAudioManager::PanelOut},
                        {&GlobalAudioManager::PlaySound_PanelIn, &GlobalAudioManager::PanelIn}};
  for (const Case& c : cases) {
    (audio->*c.play)();
    EXPECT_FALSE(audio->FxSource->isPlaying());
  }
  // Changes only the profile; the manager goes on using the value it took over when it was built.
  global.playerData.isSoundOn = true;
  for (const Case& c : cases) {
    (audio->*c.play)();
    EXPECT_FALSE(audio->FxSource->isPlaying()) << "the switch is only read when the settings ask";
  }
  audio->UpadateSFXSettings();
  for (const Case& c : cases) {
    (audio->*c.play)();
    EXPECT_TRUE(audio->FxSource->isPlaying());
    EXPECT_EQ(audio->FxSource->clip(), audio->*c.clip);
    // Without this, a missing clip would pass the comparison above as null equal to null.
    ASSERT_NE(audio->*c.clip, nullptr);
  }
  global.playerData.isSoundOn = false;
  audio->UpadateSFXSettings();
  EXPECT_FALSE(audio->FxSource->isPlaying()) << "switched off, a sound under way stops at once";
  EXPECT_TRUE(audio->MusicSource->isPlaying()) << "the sound switch leaves the music alone";
}

TEST_F(GlobalAudioTest, OneCopySurvivesSceneLoadsAndALaterCopyRemovesItself) {
  SaveSwitches(true, true);
  // Entering this scene builds a manager each time, so the second visit creates the rival copy
  // that the test is about.
  SceneManager::Register(1, "MainMenu", [this](Scene&) { BuildGlobalAudioManager(&global); });
  SceneManager::Register(2, "GamePlay", [](Scene&) { GameObject::Create("Track"); });
  SceneManager::LoadScene(1);
  Frames(2);
  GlobalAudioManager* kept = GlobalAudioManager::Instance;
  ASSERT_NE(kept, nullptr);
  // A checked handle to the object, so that its survival can be tested after the load without
  // touching a pointer that may have gone stale.
  Ref<GameObject> keptObject(kept->gameObject());
  // Living in the keep-alive scene is what protects the object when the active scene is replaced.
  EXPECT_EQ(kept->gameObject()->scene(), engine.KeepAliveScene());

  kept->StopMusic();  // a race is started from level selection
  SceneManager::LoadScene(2);
  Frames(3);
  ASSERT_TRUE(keptObject);
  EXPECT_EQ(GlobalAudioManager::Instance, kept);
  EXPECT_EQ(SceneManager::GetActiveScene()->name, "GamePlay");

  // Back in the menu, with the music switched off meanwhile in the file: the new copy goes, the kept one
  // stays, and the profile was read again.
  SaveSwitches(false, true);
  SceneManager::LoadScene(1);
  Frames(3);
  EXPECT_EQ(SceneManager::GetActiveScene()->name, "MainMenu");
  EXPECT_EQ(GlobalAudioManager::Instance, kept);
  // SaveSwitches left music on in memory, so this value proves that the short-lived copy reloaded
  // the file before it went.
  EXPECT_FALSE(global.playerData.isMusicOn);
  // One source for music and one for effects; a copy that stayed behind would bring the count to
  // 4.
  EXPECT_EQ(AudioSystem::Require().SourceCount(), 2) << "only the kept manager's two sources remain";
  EXPECT_EQ(Backend().PlayingCount(), 0) << "the copy started no menu music of its own";
  // The kept manager still holds the old switch from its own creation and takes over the reloaded
  // one only here.
  kept->UpadateMusicSettings();  // the settings panel's set-up
  EXPECT_FALSE(kept->MusicSource->isPlaying());
}

}  // namespace
}  // namespace hl
