#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (through libepoxy), current on the thread that
// opened it. Its drawable size is published to Display, so screen cameras follow resizes and keep their
// vertical field of view. Headless runs open no window.
//
// For windowless rendering set SDL_VIDEODRIVER=offscreen (EGL, no display server) before opening.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/window/WindowEvent.h"

namespace hl {

struct WindowOptions {
  std::string title = "Hoverline";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool fullscreen = false;
  bool vsync = true;
  int msaaSamples = -1;  // -1: from the quality level
};

struct PumpResult {
  bool quitRequested = false;  // the window was closed (or the process was asked to end)
  bool focusChanged = false;
  bool hasFocus = true;
  bool resized = false;
  bool minimizedChanged = false;  // minimised, or shown again after being minimised
  bool minimized = false;
};

class Window {
 public:
  // nullptr when no window or GL 3.3 context can be made; the reason is logged as an error and kept for
  // OpenError(). A caller that has a fallback (the game runs headless) passes quiet to keep the log at Info
  // and says so itself.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height, bool resizable = true);
  static std::unique_ptr<Window> Open(const WindowOptions& options, bool quiet = false);
  static const std::string& OpenError();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int width() const;  // drawable pixels
  int height() const;
  bool isFullscreen() const;
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!isFullscreen()); }
  void SetTitle(const std::string& title);
  // The GL renderer string ("llvmpipe ..."), for logs.
  std::string rendererName() const;
  int msaaSamples() const;
  // The display's refresh rate when the buffer swap waits for it (vsync is on), else 0.
  int vsyncRate() const;
  // SDL's video driver ("x11", "wayland", "offscreen", ...): without a display SDL may settle on a driver
  // that shows nothing.
  std::string videoDriver() const;

  // Raw input goes here while pumping (replaces any earlier callback).
  void SetEventCallback(std::function<void(const WindowEvent&)> callback);
  PumpResult PumpEvents();
  void Swap();

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  void RefreshSize();
  std::unique_ptr<Impl> impl;
};

}  // namespace hl
