/*
 * Holds one table of recipes and turns it into a list of clips that know their length but have no
 * samples yet. The constructor registers each builder with AudioClip::Deferred; reading a clip's
 * samples, as MakeAll does, runs it. `clips` and `loops` are filled together and share an index,
 * which IsLoop relies on. Lookups are linear searches by name.
 */
#include "content/audio/SoundBank.h"

#include <string>

#include "content/audio/EffectSounds.h"
#include "content/audio/MusicLoops.h"
#include "content/audio/SynthLevels.h"
#include "platform/core/Debug.h"

namespace hl {
namespace {

// `seconds` must agree with what `build` returns, since the clip is given its frame count before
// the builder has run.
struct Recipe {
  std::string_view name;
  synth::Samples (*build)();
  bool loop;
  double seconds;  // the length the builder makes, known before it runs (a test holds the two together)
};

// 8 bars of 4 beats at `bpm`.
constexpr double Bars8(double bpm) { return 32.0 * 60.0 / bpm; }

// A new name in `sound` needs a row here as well; without one, Get warns and returns null. For the
// race music, Bars8(126) is about 15.238 s, which rounds to the 336000 frames the track makes.
constexpr Recipe kRecipes[] = {
    {sound::kEngineLoop, synth::EngineLoop, true, 1.0},
    {sound::kSkidLoop, synth::SkidLoop, true, 1.0},
    {sound::kNitroLoop, synth::NitroLoop, true, 1.0},
    {sound::kStartSkid, synth::StartSkid, false, 0.7},
    {sound::kSmallHit, synth::SmallHit, false, 0.3},
    {sound::kLargeHit, synth::LargeHit, false, 0.8},
    {sound::kNitroStart, synth::NitroStart, false, 1.0},
    {sound::kNitroEnd, synth::NitroEnd, false, 0.6},
    {sound::kEngineRevs, synth::EngineRevs, false, 1.6},
    {sound::kGearChange, synth::GearChange, false, 0.25},
    {sound::kCoinPickup, synth::CoinPickup, false, 0.55},
    {sound::kCheckPoint, synth::CheckPoint, false, 0.75},
    {sound::kFinishLine, synth::FinishLine, false, 2.4},
    {sound::kCountdownStep, synth::CountdownStep, false, 0.3},
    {sound::kCountdownGo, synth::CountdownGo, false, 0.8},
    {sound::kButtonClick, synth::ButtonClick, false, 0.06},
    {sound::kPanelIn, synth::PanelIn, false, 0.3},
    {sound::kPanelOut, synth::PanelOut, false, 0.3},
    {sound::kRaceMusic, synth::RaceMusic, true, Bars8(126)},
    {sound::kMenuMusic, synth::MenuMusic, true, Bars8(84)},
};

// Lengths are counted at kRate but clips are labelled with kSampleRate; if the two differed,
// sounds would play at the wrong speed and pitch.
static_assert(SoundBank::kSampleRate == synth::kRate);

}  // namespace

SoundBank::SoundBank() {
  for (const Recipe& r : kRecipes) {
    clips.push_back(
        AudioClip::Deferred(std::string(r.name), 1, kSampleRate, synth::Frames(r.seconds), r.build));
    loops.push_back(r.loop);
  }
}

void SoundBank::MakeAll() const {
  // The returned samples are ignored; the read is what triggers the synthesis.
  for (const AudioClipPtr& c : clips) c->pcmFloat();
}

const SoundBank& SoundBank::Shared() {
  static const SoundBank bank;
  return bank;
}

AudioClipPtr SoundBank::Get(std::string_view name) const {
  for (const AudioClipPtr& c : clips)
    if (c->name() == name) return c;
  Debug::LogWarning("sound bank: no clip named '", name, "'");
  return nullptr;
}

// An unknown name gives false without a warning, unlike Get.
bool SoundBank::IsLoop(std::string_view name) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i]->name() == name) return loops[i];
  return false;
}

}  // namespace hl
