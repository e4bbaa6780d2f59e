#pragma once
// The race scene (build index 2, "GamePlay"). Its builder makes everything the race controller reaches
// through its scene references: the HUD and the screens, the speedometer, the chase-camera rig with the
// world camera, the sun, the standings, the race audio, skid marks, the particle effects, the runtime
// batcher, and the car and environment references. The GameManager comes last, so that when it wakes up
// and starts the race set-up every reference is in place.
namespace hl {

class GameData;
class Scene;

// The car models in garage order, the arcade environment, the stunt sky and the customization catalogue
// come from `data` (GameData::Current() when null). Logs an error and builds nothing without game data.
void BuildGamePlayScene(Scene& scene, GameData* data = nullptr);

}  // namespace hl
