#pragma once
// The race scene's interface layer: the HUD (GameplayUI with its clock, place, progress, check-point and
// mission panels, the wrong-way sign, the pause and camera buttons and the touch controls with the nitro
// gauges), the speedometer, the skip-intro button, and the screens that cover the race (result, pause,
// scoreboard, notifications, loading). Built by the GamePlay scene builder before the GameManager exists;
// WireHud connects the buttons to it afterwards, still before anything wakes up.
namespace hl {

class ArrowPoint;
class Button;
class Canvas;
class CompleteUI;
class GameManager;
class GameObject;
class GameplayUI;
class GlobalManager;
class Loading;
class NotificationUI;
class PauseUI;
class PositionManager;
class Scoreboard_Campaign;
class SpeedMeterSettings;
class Text;

// One family's touch controls. The Arcade set has no accelerator: the car drives itself there.
struct HudControlSet {
  GameObject* root = nullptr;
  Button* left = nullptr;
  Button* right = nullptr;
  Button* brake = nullptr;
  Button* accelerator = nullptr;
};

struct GamePlayHud {
  Canvas* hudCanvas = nullptr;
  GameplayUI* gameplay = nullptr;
  SpeedMeterSettings* speedMeter = nullptr;
  GameObject* controls = nullptr;
  Canvas* skipCanvas = nullptr;
  Button* skipButton = nullptr;
  HudControlSet arcade;
  HudControlSet stunt;
  Button* nitro = nullptr;
  ArrowPoint* arrow = nullptr;
  Canvas* quitCanvas = nullptr;
  Button* quitYes = nullptr;
  Button* quitNo = nullptr;
  CompleteUI* complete = nullptr;
  PauseUI* pause = nullptr;
  Scoreboard_Campaign* scoreboard = nullptr;
  NotificationUI* notification = nullptr;
  Loading* loading = nullptr;
  GameObject* splitPanel = nullptr;  // the split against the best run, beside the clock
  Text* splitText = nullptr;
};

// Lays out every canvas; the standings' texts go to `standings`.
GamePlayHud BuildGamePlayHud(PositionManager& standings, GlobalManager& global);
// Points the HUD at the race controller and the held controls at its forwarding operations.
void WireHud(const GamePlayHud& hud, GameManager& gm);

}  // namespace hl
