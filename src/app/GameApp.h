#pragma once
// The hoverline program: builds the engine with its systems, loads the game's data, starts at the splash
// scene and runs the frame loop, headless (a fixed frame time, no sleeping) or in a window.
//
// The windowed run opens a resizable 1280x720 window with an OpenGL renderer and the machine's sound output,
// and paces its frames to the device's target frame rate (60 unless the game sets another). Without a
// display it says so in one line and runs headless. A screenshot run (--screenshot) steps a fixed frame time
// with no pacing, so that the same frames give the same picture, and draws offscreen when there is no
// display. A --perf-report run steps the same way, so that every run times the same frames, and waits for
// the driver after each frame to see what it costs.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameProfiler.h"
#include "app/RunReport.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/window/WindowInputBridge.h"

namespace hl {

class Engine;
class GameData;
class Texture;
class GlRenderer;
class Window;
struct PumpResult;

class GameApp {
 public:
  explicit GameApp(CommandLine options);
  ~GameApp();

  // Exit status: 0 when the run went through; 1 when the game could not start, a --race run's race could
  // not be set up (or, with no --frames, never ended), or a --report, --perf-report or --screenshot that was
  // asked for could not be written.
  int Run();

  static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
  // After a --race result: long enough for the result sequence to credit the rewards (the finish plays in
  // slow motion, which stretches its scaled waits).
  static constexpr long long kAfterRaceFrames = 60 * 8;
  // A --race run with no --frames stops here if the race never ends (ten minutes of play).
  static constexpr long long kRaceFrameCap = 60LL * 60 * 10;
  static constexpr int kWindowWidth = 1280;
  static constexpr int kWindowHeight = 720;
  // A run that wanted a window but had to go headless stops by itself after this many frames.
  static constexpr int kFallbackFrames = 600;
  static constexpr int kScreenshotFrames = 60;  // --screenshot without --frames

 private:
  void OnWindowEvent(const WindowEvent& event);
  bool OpenWindow();
  bool Boot();
  void BuildSystems();
  int RunHeadless();
  int RunWindowed();
  bool HandleWindow(const PumpResult& pumped);  // false when the window was closed
  void SyncScreenSize();
  bool SaveScreenshot();
  void RecordFrame(FrameProfiler::Clock::time_point begin);
  // Writes the reports asked for; false when one could not be written.
  bool Finish();
  bool RaceWentThrough() const;

  CommandLine options;
  // Held from start-up until everything else is gone, the last saves included.
  DataFolderLock folderLock;
  // Opened before the engine and closed after it: the renderer draws with its context.
  std::unique_ptr<Window> window;
  std::unique_ptr<GameData> data;
  std::unique_ptr<Engine> engine;
  GlRenderer* renderer = nullptr;
  WindowInputBridge input;
  std::string windowProblem;  // why no window opened
  bool fullscreenAsked = false;
  bool paused = false;  // minimised
  bool screenshotWritten = false;
  RunRecord run;
  std::shared_ptr<Texture> interfaceAtlas;
  std::unique_ptr<FrameProfiler> profiler;  // --perf-report
  double lastCpu = 0;                       // process time at the end of the last timed frame
};

}  // namespace hl
