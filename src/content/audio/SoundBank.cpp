#include "content/audio/SoundBank.h"

#include <string>

#include "content/audio/EffectSounds.h"
#include "content/audio/MusicLoops.h"
#include "platform/core/Debug.h"

namespace hl {
namespace {

struct Recipe {
  std::string_view name;
  synth::Samples (*build)();
  bool loop;
};

constexpr Recipe kRecipes[] = {
    {sound::kEngineLoop, synth::EngineLoop, true},    {sound::kSkidLoop, synth::SkidLoop, true},
    {sound::kNitroLoop, synth::NitroLoop, true},      {sound::kStartSkid, synth::StartSkid, false},
    {sound::kSmallHit, synth::SmallHit, false},       {sound::kLargeHit, synth::LargeHit, false},
    {sound::kNitroStart, synth::NitroStart, false},   {sound::kNitroEnd, synth::NitroEnd, false},
    {sound::kEngineRevs, synth::EngineRevs, false},   {sound::kGearChange, synth::GearChange, false},
    {sound::kCoinPickup, synth::CoinPickup, false},   {sound::kCheckPoint, synth::CheckPoint, false},
    {sound::kFinishLine, synth::FinishLine, false},   {sound::kCountdownStep, synth::CountdownStep, false},
    {sound::kCountdownGo, synth::CountdownGo, false}, {sound::kButtonClick, synth::ButtonClick, false},
    {sound::kPanelIn, synth::PanelIn, false},         {sound::kPanelOut, synth::PanelOut, false},
    {sound::kRaceMusic, synth::RaceMusic, true},      {sound::kMenuMusic, synth::MenuMusic, true},
};

static_assert(SoundBank::kSampleRate == synth::kRate);

}  // namespace

SoundBank::SoundBank() {
  for (const Recipe& r : kRecipes) {
    clips.push_back(AudioClip::FromFloat(std::string(r.name), 1, kSampleRate, r.build()));
    loops.push_back(r.loop);
  }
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

bool SoundBank::IsLoop(std::string_view name) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i]->name() == name) return loops[i];
  return false;
}

}  // namespace hl
