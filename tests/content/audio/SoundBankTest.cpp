// The procedural clips: levels, clean edges and seamless loops, and the same samples on every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/audio/MusicLoops.h"
#include "content/audio/SoundBank.h"
#include "content/audio/SynthLevels.h"
#include "platform/core/Debug.h"

namespace hl {
namespace {

using synth::Samples;

const SoundBank& Bank() { return SoundBank::Shared(); }

bool IsMusic(const std::string& name) { return name == sound::kRaceMusic || name == sound::kMenuMusic; }

// The mean size of one sample-to-sample step: how fast the clip moves on its own.
float MeanStep(const Samples& s) {
  double sum = 0.0;
  for (std::size_t i = 1; i < s.size(); ++i) sum += std::abs(s[i] - s[i - 1]);
  return static_cast<float>(sum / static_cast<double>(s.size() - 1));
}

TEST(SoundBankTest, LevelsOfEveryClip) {
  const float musicAsHeard = synth::kMusicRms * 0.5f;  // the music plays at half volume by default
  for (const AudioClipPtr& clip : Bank().Clips()) {
    const Samples& s = clip->pcmFloat();
    const std::string& name = clip->name();
    const float peak = synth::Peak(s);
    const float rms = synth::Rms(s);
    const float loud = synth::LoudestRms(s, 0.05);
    std::printf("  %-14s %5.2f s  peak %5.3f (%6.1f dB)  rms %6.1f dB  loudest 50 ms %6.1f dB\n",
                name.c_str(), clip->length(), peak, synth::Decibels(peak), synth::Decibels(rms),
                synth::Decibels(loud));
    EXPECT_EQ(clip->frequency(), SoundBank::kSampleRate);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_LE(peak, 0.9f) << name;
    EXPECT_GT(peak, 0.1f) << name;
    if (IsMusic(name)) {
      EXPECT_NEAR(synth::Decibels(rms), -12.0f, 1.0f) << name;
    } else if (Bank().IsLoop(name)) {
      // The car's loops run all race long at about the music's loudness as heard (its default half volume).
      EXPECT_GT(synth::Decibels(rms), synth::Decibels(musicAsHeard) - 1.0f) << name;
    } else {
      // Events stand out above the music.
      EXPECT_GT(synth::Decibels(loud), synth::Decibels(musicAsHeard) + 1.5f) << name;
    }
  }
}

TEST(SoundBankTest, OneShotsStartAndEndSilentAndLoopsRunOnWithoutAClick) {
  for (const AudioClipPtr& clip : Bank().Clips()) {
    const Samples& s = clip->pcmFloat();
    const std::string& name = clip->name();
    ASSERT_GT(s.size(), 100u) << name;
    if (!Bank().IsLoop(name)) {
      EXPECT_LT(std::abs(s.front()), 1e-3f) << name;
      EXPECT_LT(std::abs(s.back()), 1e-3f) << name;
      continue;
    }
    // The loop begins just past an upward zero crossing and ends just before it...
    EXPECT_GE(s.front(), 0.0f) << name;
    EXPECT_LT(s.back(), 0.0f) << name;
    EXPECT_LT(std::abs(s.front()), 0.05f) << name;
    EXPECT_LT(std::abs(s.back()), 0.05f) << name;
    // ... and the step across the seam is no bigger than the clip's own steps.
    const float seam = std::abs(s.front() - s.back());
    std::printf("  %-14s seam %.4f, mean step %.4f, ends %.4f %.4f\n", name.c_str(), seam, MeanStep(s),
                s.front(), s.back());
    EXPECT_LT(seam, 3.0f * MeanStep(s)) << name;
    // Nor does the loop's wave change its character there: the last and first 5 ms are as loud as the rest.
    const std::size_t edge = static_cast<std::size_t>(synth::Frames(0.005));
    Samples across(s.end() - static_cast<std::ptrdiff_t>(edge), s.end());
    across.insert(across.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(edge));
    EXPECT_GT(synth::Rms(across), 0.2f * synth::Rms(s)) << name << " fades at its seam";
  }
}

TEST(SoundBankTest, BuildingTwiceGivesTheSameSamplesAndNamesFindTheirClips) {
  const auto start = std::chrono::steady_clock::now();
  const SoundBank again;
  std::printf("  built in %.0f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  ASSERT_EQ(again.Clips().size(), Bank().Clips().size());
  for (std::size_t i = 0; i < again.Clips().size(); ++i) {
    EXPECT_EQ(again.Clips()[i]->name(), Bank().Clips()[i]->name());
    EXPECT_TRUE(again.Clips()[i]->pcmFloat() == Bank().Clips()[i]->pcmFloat()) << again.Clips()[i]->name();
  }
  for (std::string_view name : {sound::kEngineLoop, sound::kCoinPickup, sound::kMenuMusic}) {
    ASSERT_NE(Bank().Get(name), nullptr) << name;
    EXPECT_EQ(Bank().Get(name)->name(), name);
  }
  Debug::ClearDiagnostics();
  Debug::SetEchoLevel(LogLevel::Error);
  EXPECT_EQ(Bank().Get("Kazoo"), nullptr);
  Debug::SetEchoLevel(LogLevel::Warning);
  ASSERT_EQ(Debug::Diagnostics().size(), 1u);
  EXPECT_NE(Debug::Diagnostics()[0].find("Kazoo"), std::string::npos);
  Debug::ClearDiagnostics();
}

// A silent run reads only the clips' lengths: they must be right before any sample exists, or sounds
// would end early or late with no device to hear it.
TEST(SoundBankTest, LengthsAreKnownBeforeSynthesisAndMatchWhatIsMade) {
  const SoundBank fresh;
  for (const AudioClipPtr& clip : fresh.Clips()) {
    EXPECT_FALSE(clip->samplesMade()) << clip->name() << " was synthesized up front";
    const int announced = clip->samples();
    Debug::ClearDiagnostics();
    const std::size_t made = clip->pcmFloat().size();
    EXPECT_TRUE(clip->samplesMade());
    EXPECT_EQ(made, static_cast<std::size_t>(announced)) << clip->name();
    EXPECT_TRUE(Debug::Diagnostics().empty()) << clip->name() << " was cut or padded to its announced length";
  }
  Debug::ClearDiagnostics();
}

}  // namespace
}  // namespace hl
