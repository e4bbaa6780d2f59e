#pragma once
// Makes the game's authored content known to the running engine: the physics layer names and every prefab
// the scenes load by asset reference (the car models "car/<i>", the arcade environment, the race layouts
// "race/<Mode>/<n>"). Call once per engine, after the game data has loaded and before any scene is built.
namespace hl {

class GameData;

void RegisterGameContent(const GameData& data);

}  // namespace hl
