// A busy moment of a race, mixed by the real OpenAL mixer at the game's default volumes: the race music
// at half volume, the engine and the tyre screech at full, and a row of coins picked up on top. The sum
// must not clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "content/audio/SoundBank.h"
#include "platform/audio/OpenALBackend.h"
#include "platform/core/Debug.h"

namespace hl {
namespace {

constexpr int kDeviceRate = 48000;
constexpr float kMusicVolume = 0.5f;  // the "Music" preference on a fresh installation
constexpr float kSfxVolume = 1.0f;    // the "Sfx" preference on a fresh installation

float MixedPeak(OpenALBackend& out, const SoundBank& bank, float musicStart, float enginePitch,
                int coinEvery) {
  auto voice = [&](std::string_view clip, float gain, bool loop) {
    VoiceId v = out.CreateVoice();
    out.SetClip(v, bank.Get(clip));
    out.SetGain(v, gain);
    out.SetLoop(v, loop);
    return v;
  };
  std::vector<VoiceId> voices = {voice(sound::kRaceMusic, kMusicVolume, true),
                                 voice(sound::kEngineLoop, kSfxVolume, true),
                                 voice(sound::kSkidLoop, kSfxVolume, true)};
  out.SetPosition(voices[0], musicStart);
  out.SetPitch(voices[1], enginePitch);
  for (VoiceId v : voices) out.Play(v);
  // Frames at 50 fps for three seconds, a coin every `coinEvery` frames.
  const int frame = kDeviceRate / 50;
  std::vector<float> buf(static_cast<std::size_t>(frame));
  std::vector<VoiceId> coins;
  float peak = 0.0f;
  for (int f = 0; f < 150; ++f) {
    if (f % coinEvery == 0) {
      coins.push_back(voice(sound::kCoinPickup, kSfxVolume, false));
      out.Play(coins.back());
    }
    out.Render(frame, buf.data());
    out.Update(0.02f);
    for (float s : buf) peak = std::max(peak, std::abs(s));
  }
  for (VoiceId v : voices) out.DestroyVoice(v);
  for (VoiceId v : coins) out.DestroyVoice(v);
  return peak;
}

TEST(BusyMomentMixTest, MusicEngineSkidAndCoinsTogetherStayBelowFullScale) {
  Debug::SetEchoLevel(LogLevel::Warning);
  std::unique_ptr<OpenALBackend> out = OpenALBackend::CreateLoopback(kDeviceRate);
  if (!out) GTEST_SKIP() << "this OpenAL has no ALC_SOFT_loopback device: the mix cannot be rendered here";
  const SoundBank& bank = SoundBank::Shared();
  float worst = 0.0f;
  // A coin every 0.3 s, and a tight row of them every 0.12 s whose chimes overlap.
  for (int coinEvery : {15, 6})
    for (float musicStart : {0.0f, 4.0f, 9.5f})
      for (float pitch : {0.8f, 1.6f, 2.6f}) {
        const float peak = MixedPeak(*out, bank, musicStart, pitch, coinEvery);
        std::printf("  coin every %d frames, music from %4.1f s, engine pitch %.1f: peak %.3f\n", coinEvery,
                    musicStart, pitch, peak);
        worst = std::max(worst, peak);
      }
  std::printf("  loudest mixed peak %.3f (%.1f dBFS)\n", worst, 20.0f * std::log10(worst));
  EXPECT_GT(worst, 0.3f);  // it was really mixed
  EXPECT_LT(worst, 1.0f);
}

}  // namespace
}  // namespace hl
