#pragma once
// The game's sound effects, synthesized: the car's loops (engine, tyres, nitro), its one-shots (hits,
// nitro start and end, gear change, revs), the race events (coin, check point, finish, countdown) and
// the interface (click, panel swishes). Every builder is deterministic.
//
// Levels follow a budget for the busiest moment of a race: the music at its default half volume, the
// engine, the tyres and event one-shots all at once, with nothing to limit the sum. Each layer's peak is
// held down (music under 0.45 heard at half volume, engine and tyres under 0.18 each, events under
// kEffectPeak), so even when their peaks meet the mix stays below full scale. Within that, the loops are as
// loud as the music as heard and the events (measured over their loudest 50 ms) stand above it.
#include "content/audio/SynthLevels.h"

namespace hl::synth {

constexpr float kEventLoudness = 0.17f;  // about -15.4 dBFS over the loudest 50 ms
constexpr float kEffectPeak = 0.3f;
constexpr float kEngineRms = 0.13f;  // about -18 dBFS
constexpr float kEngineCeiling = 0.2f;
constexpr float kSkidRms = 0.12f;  // about -18.5 dBFS
constexpr float kSkidCeiling = 0.18f;
constexpr float kNitroRms = 0.12f;
constexpr float kNitroCeiling = 0.18f;

// Loops (each starts and ends at an upward zero crossing and runs seamlessly into itself).
Samples EngineLoop();  // 1 s of a 50 Hz engine; the car varies its pitch with speed
Samples SkidLoop();    // 1 s of tyre screech
Samples NitroLoop();   // 1 s of the boost's roar

// One-shots.
Samples StartSkid();  // a short screech: the start's wheelspin and landings
Samples SmallHit();
Samples LargeHit();
Samples NitroStart();  // a rising whoosh
Samples NitroEnd();    // a falling puff
Samples EngineRevs();  // two blips of the throttle on the grid
Samples GearChange();
Samples CoinPickup();  // a two-note chime
Samples CheckPoint();  // a rising arpeggio
Samples FinishLine();  // a fanfare
Samples CountdownStep();
Samples CountdownGo();
Samples ButtonClick();
Samples PanelIn();   // a rising swish
Samples PanelOut();  // a falling swish

}  // namespace hl::synth
