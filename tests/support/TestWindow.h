#pragma once
// The window the drawing tests draw into: off screen (no display server needed, though an explicit
// SDL_VIDEODRIVER is kept), fixed size, no vsync and by default no multisampling, so that colours at edges
// are exact. Null when no OpenGL 3.3 context can be made; the caller skips.
#include <cstdlib>
#include <memory>

#include "platform/window/Window.h"

namespace hl::testing {

inline std::unique_ptr<Window> OpenTestWindow(const char* title, int width, int height, int msaaSamples = 0) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions o;
  o.title = title;
  o.width = width;
  o.height = height;
  o.resizable = false;
  o.vsync = false;
  o.msaaSamples = msaaSamples;
  return Window::Open(o);
}

}  // namespace hl::testing
