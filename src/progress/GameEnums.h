#pragma once
// Enumerations shared by the scenes: the scene indices, how the player left the last scene, and the race
// phase.
namespace hl {

// Also the scene's index for the scene loader.
enum class GameScenes { Splash = 0, MainMenu = 1, GamePlay = 2 };

enum class UserFlow { startUp = 0, HomeBtn = 1, Next = 2, NoFuel = 3, pause = 4, restart = 5, home = 6 };

enum class GP_State { Gameplay = 0, Pause = 1, Complete = 2, Fail = 3 };

}  // namespace hl
