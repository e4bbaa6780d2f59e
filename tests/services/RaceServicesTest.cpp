/*
 * Exercises three services used around a race: the notification popup, the loading screen and the
 * race sounds. The fixture adds the scene, audio and tween systems, and each test then wires a
 * component's public fields by hand, as a scene would. Time passes only through Frames, at 0.02 s
 * a frame, so the checks are placed just before and well after the moment something should change.
 * The loading and sound tests also share a local GlobalManager with their component through its
 * Glbl pointer.
 */
#include <memory>

#include "TestEngine.h"
#include "content/audio/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "services/AudioManager_GP.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"

namespace hl {
namespace {

class RaceServices : public EngineTest {
 protected:
  void SetUp() override {
    engine.AddSystem<SceneSystem>();
    engine.AddSystem<AudioSystem>();
    engine.AddSystem<TweenSystem>();
  }
};

TEST_F(RaceServices, ANotificationColoursItselfGrowsThenShrinksAfterItsDelay) {
  GameObject* popup = GameObject::Create("Popup");
  // Starting from zero makes the later scale of 1 proof that the popup grew.
  popup->transform().SetLocalScale(Vec3::zero);
  auto* note = popup->AddComponent<NotificationUI>();
  note->SmallNotification = &popup->transform();
  note->SmallNotificationText = GameObject::Create("Text")->AddComponent<Text>();
  note->SmallNotificationBg = GameObject::Create("Bg")->AddComponent<Image>();
  // The second argument picks the colour, true for good news and false for bad; the third is the
  // time shown in seconds.
  note->ShowGenaralNotification("Ben is eliminated", true, 2.0f);
  EXPECT_EQ(note->SmallNotificationText->text, "Ben is eliminated");
  EXPECT_EQ(note->SmallNotificationText->color, note->goodNewsColor);
  EXPECT_EQ(note->SmallNotificationBg->color, note->goodNewsColor);
  Frames(20);
  EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1.0f);
  // 110 frames in all are 2.2 s, still at full size; 40 more reach 3.0 s, by when it has shrunk.
  Frames(90);  // shown for 2 s after it has grown
  EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1.0f);
  Frames(40);
  EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0.0f);
  note->ShowGenaralNotification("Level Fail", false);
  EXPECT_EQ(note->SmallNotificationBg->color, note->badNewsColor);
  // 2.8 s after the call the popup is still full size, although the 2 s notification above was
  // gone by 3.0 s; at 4.0 s this one is gone too.
  Frames(140);
  EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1.0f) << "three seconds by default";
  Frames(60);
  EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0.0f);
}

TEST_F(RaceServices, TheLoadingScreenLoadsTheSceneAfterItsDelayAndCloses) {
  GlobalManager global;
  Mode_SO mode;
  mode.Type = ModeType::MegaRamp;
  global.CurrentMode = &mode;
  global.CurrentLevel = 4;
  global.activeScene = GameScenes::GamePlay;
  // The builder is empty but present, so the load succeeds and gives a scene with this name to
  // look for.
  SceneManager::Register(1, "MainMenu", [](Scene&) {});
  GameObject* screen = GameObject::Create("Loading");
  auto* loading = screen->AddComponent<Loading>();
  loading->canvas = screen->AddComponent<Canvas>();
  loading->Glbl = &global;
  // With a single tip the text shown is certain, however the screen picks one.
  loading->Tips = {"Only tip"};
  loading->TipsVal = GameObject::Create("Tip")->AddComponent<Text>();
  loading->VersionVal = GameObject::Create("Version")->AddComponent<Text>();
  loading->raceTypeVal = GameObject::Create("Type")->AddComponent<Text>();
  loading->levelNoVal = GameObject::Create("Level")->AddComponent<Text>();
  loading->LevelInfoParent = GameObject::Create("Info");
  loading->FillerScaler = &GameObject::Create("Bar")->transform();
  loading->Initialize();
  EXPECT_TRUE(loading->canvas->enabled());
  EXPECT_EQ(loading->TipsVal->text, "Only tip");
  EXPECT_EQ(loading->VersionVal->text, HOVERLINE_VERSION);
  EXPECT_EQ(loading->raceTypeVal->text, "MegaRamp");
  EXPECT_EQ(loading->levelNoVal->text, "4");
  // Initialize leaves the bar full, while StartLoadingScene below must set it back to 0 before
  // loading begins.
  EXPECT_FLOAT_EQ(loading->FillerScaler->localScale().x, 1.0f);
  loading->CloseLoading();
  EXPECT_FALSE(loading->canvas->enabled());

  const Scene* before = engine.ActiveScene();
  loading->StartLoadingScene(GameScenes::MainMenu, false, 1.0f);
  EXPECT_TRUE(loading->canvas->enabled());
  EXPECT_FLOAT_EQ(loading->FillerScaler->localScale().x, 0.0f);
  // 49 frames are 0.98 s, just short of the 1 s delay, so the old scene must still be active; 10
  // more reach 1.18 s.
  Frames(49);
  EXPECT_EQ(engine.ActiveScene(), before);
  Frames(10);
  EXPECT_EQ(engine.ActiveScene()->name, "MainMenu");
}

TEST_F(RaceServices, RaceSoundsPlayOnlyWithTheSwitchOn) {
  GlobalManager global;
  GameObject* object = GameObject::Create("Audio");
  auto* audio = object->AddComponent<AudioManager_GP>();
  audio->SFXSource = object->AddComponent<AudioSource>();
  audio->MusicSource = object->AddComponent<AudioSource>();
  audio->Glbl = &global;
  const SoundBank& bank = SoundBank::Shared();
  audio->CoinPickupClip = bank.Get(sound::kCoinPickup);
  audio->MenuMusicClip = bank.Get(sound::kMenuMusic);
  audio->PlayCoinPickup();
  EXPECT_EQ(audio->SFXSource->OneShotCount(), 1);
  audio->PlayMainMenuMusic();
  EXPECT_TRUE(audio->MusicSource->isPlaying());
  EXPECT_EQ(audio->MusicSource->clip(), audio->MenuMusicClip);
  global.playerData.isSoundOn = false;
  audio->PlayCoinPickup();
  // The count stays at the 1 from the first pickup, so the call made with the sound off added no
  // one-shot.
  EXPECT_EQ(audio->SFXSource->OneShotCount(), 1);
}

}  // namespace
}  // namespace hl
