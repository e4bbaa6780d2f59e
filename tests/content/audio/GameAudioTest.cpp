/*
 * Builds the race player, the menu player and the button sounds in turn on one engine, and checks
 * that their clip slots are filled and their sources kept apart. The fixture adds the AudioSystem
 * in SetUp, so it exists before a builder runs. The last step destroys the menu's object and runs
 * one more frame.
 */
#include "TestEngine.h"
#include "content/audio/GameAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "services/AudioManager_GP.h"
#include "services/GP_AudioManager.h"
#include "services/GlobalAudioManager.h"

namespace hl {
namespace {

class GameAudioTest : public EngineTest {
 protected:
  void SetUp() override { engine.AddSystem<AudioSystem>(); }
};

TEST_F(GameAudioTest, EveryAudioPlayerGetsAllItsClipsAndItsOwnSources) {
  AudioManager_GP* race = BuildRaceAudio(nullptr);
  // Fatal, unlike the checks below, because Musics[0] is read next and an empty list has no first
  // element.
  ASSERT_EQ(race->Musics.size(), 1u);
  for (const AudioClipPtr& clip :
       {race->Musics[0], race->MainMenuMusic, race->CheckPoint, race->FinishLine, race->StartSkidSound,
        race->NosStartSound, race->NOSEndSound, race->MixRevsSound, race->CoinPickup})
    EXPECT_NE(clip, nullptr);
  // Compares pointers: if two roles shared one source, a clip or loop flag set for one would
  // change the other.
  EXPECT_NE(race->BG_Music, race->SFX);
  EXPECT_NE(race->SFX, race->NitroSFX);
  EXPECT_TRUE(race->BG_Music->loop());
  EXPECT_FALSE(race->BG_Music->playOnAwake) << "the race audio starts its music itself";
  EXPECT_EQ(race->MusicSource, race->BG_Music) << "the older names are the same members";
  EXPECT_EQ(race->CoinPickupClip, race->CoinPickup);

  GlobalAudioManager* menu = BuildGlobalAudioManager(nullptr);
  for (const AudioClipPtr& clip : {menu->BGMuisc, menu->BtnClick, menu->PanelIn, menu->PanelOut})
    EXPECT_NE(clip, nullptr);
  EXPECT_NE(menu->MusicSource, menu->FxSource);

  GP_AudioManager* buttons = BuildButtonSounds();
  for (const AudioClipPtr& clip :
       {buttons->ButtonClick, buttons->AirWrench, buttons->RewardButton, buttons->PanalOpen, buttons->Gift,
        buttons->cardMove, buttons->cardFade, buttons->checkpoint, buttons->carUnlock})
    EXPECT_NE(clip, nullptr);
  Destroy(menu->gameObject());
  Frames(1);
}

}  // namespace
}  // namespace hl
