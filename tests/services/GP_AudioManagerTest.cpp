/*
 * Runs a table of button sounds through one shared effects source and checks that each method
 * starts exactly its own clip, once and unscaled. The voices are looked up in the silent backend,
 * which records the clip and gain without real output.
 */
#include "TestEngine.h"
#include "content/audio/GameAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "services/GP_AudioManager.h"

namespace hl {
namespace {

class ButtonSoundsTest : public EngineTest {
 protected:
  void SetUp() override { engine.AddSystem<AudioSystem>(); }
};

// Plays whatever the profile says: it has no switch to look at.
TEST_F(ButtonSoundsTest, EachButtonSoundPlaysItsClipOnceAtFullVolume) {
  GP_AudioManager* sounds = BuildButtonSounds();
  // A volume other than 1 separates the two factors of the gain: 1 * 0.4 = 0.4, whereas a clip
  // scale of 0.5 would give 0.2.
  sounds->sfxSource->SetVolume(0.4f);
  auto& backend = static_cast<SilentAudioBackend&>(AudioSystem::Require().Backend());
  struct Case {
    void (GP_AudioManager::*play)();
    AudioClipPtr GP_AudioManager::*clip;
  };
  // Each row pairs a play method with the member that holds its clip, so a method wired to a
  // neighbour's clip fails on its own row.
  const Case cases[] = {{&GP_AudioManager::PlayBtnClick, &GP_AudioManager::ButtonClick},
                        {&GP_AudioManager::PlayAirWrenchSound, &GP_AudioManager::AirWrench},
                        {&GP_AudioManager::PlayRewardSound, &GP_AudioManager::RewardButton},
                        {&GP_AudioManager::PlayPanalOpenSound, &GP_AudioManager::PanalOpen},
                        {&GP_AudioManager::PlayGiftSound, &GP_AudioManager::Gift},
                        {&GP_AudioManager::PlayCardmoveSound, &GP_AudioManager::cardMove},
                        {&GP_AudioManager::PlayCardFadeSound, &GP_AudioManager::cardFade},
                        {&GP_AudioManager::PlayCarunlockSound, &GP_AudioManager::carUnlock}};
  for (const Case& c : cases) {
    AudioSource& source = *sounds->sfxSource;
    (sounds->*c.play)();
    ASSERT_EQ(source.OneShotCount(), 1);
    const SilentAudioBackend::Voice* voice = backend.Find(source.OneShotVoice(0));
    EXPECT_EQ(voice->clip, sounds->*c.clip);
    EXPECT_FLOAT_EQ(voice->gain, 0.4f) << "the clip's own scale is 1; the source's volume still applies";
    // Clears the one-shot before the next row, which again expects a count of exactly 1 and reads
    // voice 0.
    source.Stop();
  }
  // The button sounds must leave the music source untouched.
  EXPECT_FALSE(sounds->musicSource->isPlaying());
}

}  // namespace
}  // namespace hl
