#pragma once
// The hoverline program: builds the engine with its systems, loads the game's data, starts at the splash
// scene and runs the frame loop, headless (a fixed frame time, no sleeping) or in a window.
#include <memory>

#include "app/CommandLine.h"
#include "app/RunReport.h"

namespace hl {

class Engine;
class GameData;

class GameApp {
 public:
  explicit GameApp(CommandLine options);
  ~GameApp();

  // Exit status: 0 when the run went through, 1 when the game could not start.
  int Run();

  static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

 private:
  bool Boot();
  void BuildSystems();
  int RunHeadless();
  void Finish();

  CommandLine options;
  std::unique_ptr<GameData> data;
  std::unique_ptr<Engine> engine;
  RunRecord run;
};

}  // namespace hl
