#pragma once
// The menu scene (build index 1, "MainMenu"): the garage's showroom behind the panels, the menu
// controller with every panel it routes between (home, garage, customization, mode and level selection,
// the quit dialog), the top bar of balances, the notification pop-up and the loading screen, which covers
// the menu until the showroom car is complete.
//
// The service objects are made first: after the splash they exist already and the second copies remove
// themselves; a start straight at the menu gets them here.
namespace hl {

class GameData;
class Scene;

// The modes, cars and profile come from `data` (GameData::Current() when null). Logs an error and builds
// nothing without game data.
void BuildMainMenuScene(Scene& scene, GameData* data = nullptr);

}  // namespace hl
