#pragma once
// Every clip the game plays, synthesized once and handed out by name. Building is deterministic: two
// banks hold the same samples. A clip's samples are made the first time something reads them (a sound
// device uploading it), so a silent run never pays for synthesis; MakeAll makes them ahead of need. Looping
// clips (the car's loops and the music) run seamlessly into themselves; the rest are one-shots.
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace hl {

namespace sound {
// The car.
inline constexpr std::string_view kEngineLoop = "EngineLoop";
inline constexpr std::string_view kSkidLoop = "SkidLoop";
inline constexpr std::string_view kNitroLoop = "NitroLoop";
inline constexpr std::string_view kStartSkid = "StartSkid";
inline constexpr std::string_view kSmallHit = "SmallHit";
inline constexpr std::string_view kLargeHit = "LargeHit";
inline constexpr std::string_view kNitroStart = "NitroStart";
inline constexpr std::string_view kNitroEnd = "NitroEnd";
inline constexpr std::string_view kEngineRevs = "EngineRevs";
inline constexpr std::string_view kGearChange = "GearChange";
// The race.
inline constexpr std::string_view kCoinPickup = "CoinPickup";
inline constexpr std::string_view kCheckPoint = "CheckPoint";
inline constexpr std::string_view kFinishLine = "FinishLine";
inline constexpr std::string_view kCountdownStep = "CountdownStep";
inline constexpr std::string_view kCountdownGo = "CountdownGo";
// The interface.
inline constexpr std::string_view kButtonClick = "ButtonClick";
inline constexpr std::string_view kPanelIn = "PanelIn";
inline constexpr std::string_view kPanelOut = "PanelOut";
// Music.
inline constexpr std::string_view kRaceMusic = "RaceMusic";
inline constexpr std::string_view kMenuMusic = "MenuMusic";
}  // namespace sound

class SoundBank {
 public:
  static constexpr int kSampleRate = 22050;

  SoundBank();  // names every clip and its length; no samples yet
  // Synthesizes every clip not yet made (most of a second): for a worker thread before a sound device
  // needs them.
  void MakeAll() const;
  // The bank the game shares, built on first use.
  static const SoundBank& Shared();

  // Null, with a warning naming it, for a name the bank does not have.
  AudioClipPtr Get(std::string_view name) const;
  bool IsLoop(std::string_view name) const;
  const std::vector<AudioClipPtr>& Clips() const { return clips; }

 private:
  std::vector<AudioClipPtr> clips;
  std::vector<bool> loops;
};

}  // namespace hl
