#pragma once
// Quitting: the game asks, the runner ends the frame loop when it sees the request.
namespace hl {

class Application {
 public:
  static void Quit();
  static bool QuitRequested();
  static void ResetQuitForTests();
};

}  // namespace hl
