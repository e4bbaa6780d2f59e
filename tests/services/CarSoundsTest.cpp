// The race sound player's car one-shots: the start skid on the effects source, the nitro's on its own
// source at the burn's pitch, all behind the sound switch.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "content/audio/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "progress/GlobalManager.h"
#include "services/AudioManager_GP.h"

namespace hl {
namespace {

// No frame runs in this test, so one-shots pile up on their sources and the counts can be read as
// running totals.
TEST(CarSoundsTest, SkidAndNitroOneShotsSetTheirPitchAndFollowTheSwitch) {
  Engine engine;
  engine.AddSystem<AudioSystem>();
  GlobalManager global;
  GameObject* object = GameObject::Create("Audio");
  auto* audio = object->AddComponent<AudioManager_GP>();
  audio->SFXSource = object->AddComponent<AudioSource>();
  audio->NitroSFX = object->AddComponent<AudioSource>();
  // The manager keeps a pointer to this profile, so the later change to isSoundOn reaches it
  // without any further call.
  audio->Glbl = &global;
  const SoundBank& bank = SoundBank::Shared();
  audio->StartSkidSound = bank.Get(sound::kStartSkid);
  audio->NosStartSound = bank.Get(sound::kNitroStart);
  audio->NOSEndSound = bank.Get(sound::kNitroEnd);
  audio->CoinPickupClip = bank.Get(sound::kCoinPickup);

  audio->PlayStartSkidSound();
  EXPECT_EQ(audio->SFXSource->OneShotCount(), 1);
  EXPECT_FLOAT_EQ(audio->SFXSource->pitch(), 1.5f);
  audio->PlayCoinPickup();
  // Pitch belongs to the source, not to the one-shot: the skid left it at 1.5, and the coin sound
  // has to set it back on the shared source.
  EXPECT_FLOAT_EQ(audio->SFXSource->pitch(), 1.0f) << "the next effect is back at its own pitch";

  audio->PlayNOSStart(1.2f);
  EXPECT_EQ(audio->NitroSFX->OneShotCount(), 1);
  EXPECT_FLOAT_EQ(audio->NitroSFX->pitch(), 1.2f);
  audio->PlayNOSEnd();
  EXPECT_EQ(audio->NitroSFX->OneShotCount(), 2);
  EXPECT_FLOAT_EQ(audio->NitroSFX->pitch(), 1.0f);

  global.playerData.isSoundOn = false;
  audio->PlayStartSkidSound();
  audio->PlayNOSStart(1.0f);
  audio->PlayNOSEnd();
  // Still the skid and the coin from before, and on the nitro source the start and the end: the
  // three calls with sound off added nothing.
  EXPECT_EQ(audio->SFXSource->OneShotCount(), 2);
  EXPECT_EQ(audio->NitroSFX->OneShotCount(), 2);
}

}  // namespace
}  // namespace hl
