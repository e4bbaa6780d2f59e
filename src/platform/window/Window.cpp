/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL's events into the program's
 * own. Open gathers everything in an Impl and wraps it in a Window only once all of it works;
 * until then each failure undoes its own steps. PumpEvents handles quitting, window state and
 * gamepads coming and going itself, and passes the rest through Translate to the callback.
 * RefreshSize keeps the pixel size and scale that Translate needs, so it runs on opening, on a
 * size change and after a full-screen switch.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <sstream>
#include <unordered_map>

#include "platform/core/Debug.h"
#include "platform/render/Display.h"
#include "platform/render/QualitySettings.h"
#include "platform/window/SoftwareRasteriser.h"

namespace hl {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::function<void(const WindowEvent&)> callback;
  // Open controllers by instance id, the id their button, axis and removal events carry. The
  // window owns them and closes them on removal or in its destructor.
  std::unordered_map<SDL_JoystickID, SDL_GameController*> pads;
  // The count the window was created with, 0 after falling back to a plain one.
  int samples = 0;
  bool focused = true;
  bool minimized = false;
  // True only if a swap interval was really in force after opening, not merely asked for.
  bool vsync = false;
  // Drawable pixels, at least 1 each.
  int w = 0, h = 0;
  float pixelScaleX = 1, pixelScaleY = 1;  // window points to drawable pixels (high-density screens)
};

namespace {

// SDL reads these attributes when it creates the window, so they are set first, and all again for
// a second try with other samples.
SDL_Window* CreateGlWindow(const WindowOptions& o, int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The world is drawn into the renderer's own buffer, which has its depth, and copied onto the window;
  // only a multisampled window is drawn into directly. A window without depth and stencil is also what
  // lets a software rasteriser take its fast span path for the copy and the interface.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, samples > 0 ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, samples > 0 ? 8 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
  // With high density allowed, the drawable can have more pixels than the window has points;
  // RefreshSize measures the ratio.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                          flags);
}

// The negative side has one step more, so each side has its own divisor: -32768 gives exactly -1,
// 32767 exactly 1, and 0 stays 0.
float AxisValue(Sint16 v) {
  return v < 0 ? static_cast<float>(v) / 32768.0f : static_cast<float>(v) / 32767.0f;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, bool resizable) {
  WindowOptions o;
  o.title = title;
  o.width = width;
  o.height = height;
  o.resizable = resizable;
  return Open(o);
}

namespace {
// One text for the whole process. OpenError hands out a reference to it, and the next Open clears
// it.
std::string gOpenError;

// Keeps the reason for OpenError() and logs it: as an error, or as Info for a caller with a fallback.
template <class... A>
void OpenFailed(bool quiet, const A&... parts) {
  std::ostringstream text;
  (text << ... << parts);
  gOpenError = text.str();
  Debug::Write(quiet ? LogLevel::Info : LogLevel::Error, gOpenError);
}

// SDL counts the starts of each subsystem, so this takes back only this window's share.
void CloseSubsystems() {
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace

const std::string& Window::OpenError() { return gOpenError; }

std::unique_ptr<Window> Window::Open(const WindowOptions& o, bool quiet) {
  gOpenError.clear();
  // Has to come before the context is made, since the driver reads the variable then.
  software_rasteriser::SuggestThreads();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    OpenFailed(quiet, "Window: SDL video could not start (driver '",
               SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "default",
               "'): ", SDL_GetError());
    return nullptr;
  }
  // Missing gamepad support is only logged; the window opens all the same.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Debug::LogWarning("Window: no gamepad support: ", SDL_GetError());
  auto impl = std::make_unique<Impl>();
  const int quality = QualitySettings::Current().antiAliasing;  // the edge pass needs no samples
  // A count of 0 or more in the options wins, so 0 turns multisampling off whatever the quality
  // says. A negative one follows the quality setting, where values up to kEdgeSmoothing mean no
  // samples.
  int samples = o.msaaSamples >= 0 ? o.msaaSamples : (quality > kEdgeSmoothing ? quality : 0);
  impl->window = CreateGlWindow(o, samples);
  if (!impl->window && samples > 0) {  // multisampling is a nicety; a plain window will do
    Debug::LogWarning("Window: no ", samples, "x multisampled window (", SDL_GetError(), "); trying without");
    samples = 0;
    impl->window = CreateGlWindow(o, 0);
  }
  if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->window || !impl->context) {
    // The error is read before the clean-up, whose SDL calls could replace it. One message serves
    // both failures, as the window may exist without a context.
    OpenFailed(quiet, "Window: no OpenGL 3.3 core window or context: ", SDL_GetError());
    if (impl->window) SDL_DestroyWindow(impl->window);
    CloseSubsystems();
    return nullptr;
  }
  // Needs a current context, which SDL_GL_CreateContext has just made. The version is ten times
  // the major number plus the minor, so 3.3 reads as 33.
  if (epoxy_gl_version() < 33) {
    OpenFailed(quiet, "Window: OpenGL ", epoxy_gl_version(), " is older than the 3.3 the renderer needs");
    SDL_GL_DeleteContext(impl->context);
    SDL_DestroyWindow(impl->window);
    CloseSubsystems();
    return nullptr;
  }
  // Failing to set the swap interval (it does under Xvfb) only means the frame rate is not capped by it.
  if (SDL_GL_SetSwapInterval(o.vsync ? 1 : 0) != 0)
    Debug::Log("Window: swap interval not set: ", SDL_GetError());
  // Read back from SDL, because a request can be refused; vsyncRate relies on this to say whether
  // swaps are paced.
  impl->vsync = o.vsync && SDL_GL_GetSwapInterval() != 0;
  impl->samples = samples;
  // From here on the destructor does the cleaning up, so no manual undoing follows.
  std::unique_ptr<Window> win(new Window(std::move(impl)));
  win->RefreshSize();
  Debug::Log("Window: ", win->width(), "x", win->height(), " on ", win->rendererName(), " (video driver ",
             win->videoDriver(), ")");
  return win;
}

Window::Window(std::unique_ptr<Impl> i) : impl(std::move(i)) {}

Window::~Window() {
  // Controllers and context go before the subsystems they belong to are shut down.
  for (auto& [id, pad] : impl->pads) SDL_GameControllerClose(pad);
  SDL_GL_DeleteContext(impl->context);
  SDL_DestroyWindow(impl->window);
  CloseSubsystems();
}

// Measures the window in both units: 1600 drawable pixels across 800 points give a scale of 2. It
// also passes the size on to Display, so the two do not drift apart.
void Window::RefreshSize() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(impl->window, &pw, &ph);
  SDL_GetWindowSize(impl->window, &ww, &wh);
  // A window without area counts as one pixel, so that dividing by the size stays possible.
  impl->w = pw > 0 ? pw : 1;
  impl->h = ph > 0 ? ph : 1;
  impl->pixelScaleX = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  impl->pixelScaleY = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
  Display::SetSize(impl->w, impl->h);
}

int Window::width() const { return impl->w; }
int Window::height() const { return impl->h; }
int Window::msaaSamples() const { return impl->samples; }

// 0 means swaps are not held to the display; a display that does not tell its rate counts as 60.
int Window::vsyncRate() const {
  if (!impl->vsync) return 0;
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(impl->window, &mode) != 0 || mode.refresh_rate <= 0) return 60;  // unknown
  return mode.refresh_rate;
}

std::string Window::videoDriver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "none";
}

bool Window::isFullscreen() const {
  // SDL's desktop flag includes the bit of ordinary full screen, so either kind counts.
  return (SDL_GetWindowFlags(impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(impl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Debug::LogWarning("Window: could not ", on ? "enter" : "leave", " full screen: ", SDL_GetError());
  // Done at once, so the caller has the new size without waiting for the event in PumpEvents.
  // After a failure it simply measures the old size again.
  RefreshSize();
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(impl->window, title.c_str()); }

std::string Window::rendererName() const {
  // The string is null when no context is current.
  const auto* s = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return s ? s : "unknown";
}

// Replaces the former callback. With an empty one input is dropped, but PumpEvents still tracks
// window state and opens and closes gamepads.
void Window::SetEventCallback(std::function<void(const WindowEvent&)> callback) {
  impl->callback = std::move(callback);
}

namespace {
// Turns one SDL input event into ours; false for events that are not input.
bool Translate(const SDL_Event& e, float sx, float sy, int w, int h, WindowEvent& out) {
  using T = WindowEvent::Type;
  // The caller reuses one object for many events; clearing it keeps fields of the last event out
  // of this one.
  out = WindowEvent{};
  out.timestampMs = e.common.timestamp;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
      out.scancode = e.key.keysym.scancode;
      out.keycode = e.key.keysym.sym;
      out.repeat = e.key.repeat != 0;
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;  // touches come as their own events
      out.type = T::MouseMove;
      // SDL reports the mouse in window points. At a scale of 2, x = 100 becomes pixel 200, the
      // same units as width() and the touches below.
      out.x = static_cast<float>(e.motion.x) * sx;
      out.y = static_cast<float>(e.motion.y) * sy;
      out.dx = static_cast<float>(e.motion.xrel) * sx;
      out.dy = static_cast<float>(e.motion.yrel) * sy;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp;
      out.button = e.button.button;
      out.x = static_cast<float>(e.button.x) * sx;
      out.y = static_cast<float>(e.button.y) * sy;
      return true;
    case SDL_MOUSEWHEEL:
      out.type = T::MouseWheel;
      // The precise values keep fractions of a notch from smooth wheels and touchpads. They are
      // notches, not distances, so no pixel scale applies.
      out.dx = e.wheel.preciseX;
      out.dy = e.wheel.preciseY;
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;  // the mouse already comes as itself
      out.type =
          e.type == SDL_FINGERDOWN ? T::TouchDown : (e.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove);
      out.id = static_cast<std::int64_t>(e.tfinger.fingerId);
      // Finger positions come as a share of the window, so they are multiplied by its pixel size:
      // 0.5 across 1920 pixels is 960.
      out.x = e.tfinger.x * static_cast<float>(w);
      out.y = e.tfinger.y * static_cast<float>(h);
      out.dx = e.tfinger.dx * static_cast<float>(w);
      out.dy = e.tfinger.dy * static_cast<float>(h);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      out.type = e.type == SDL_CONTROLLERBUTTONDOWN ? T::GamepadButtonDown : T::GamepadButtonUp;
      out.id = e.cbutton.which;
      out.button = e.cbutton.button;
      return true;
    case SDL_CONTROLLERAXISMOTION:
      out.type = T::GamepadAxis;
      out.id = e.caxis.which;
      out.axis = e.caxis.axis;
      out.value = AxisValue(e.caxis.value);
      return true;
    default:
      return false;
  }
}
}  // namespace

// Empties SDL's queue. Cases that end in continue are finished here; only the default case reaches
// Translate.
PumpResult Window::PumpEvents() {
  PumpResult r;
  SDL_Event e;
  WindowEvent out;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        r.quitRequested = true;
        continue;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Stays set if focus is lost and regained within one call, while hasFocus below gives
          // the final state.
          r.focusChanged = true;
          impl->focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          RefreshSize();
          r.resized = true;
        } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !impl->minimized) {
          // Reported only on a real change, thanks to the check of the old state; SDL can send
          // several events for one restore.
          impl->minimized = r.minimizedChanged = true;
        } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                   impl->minimized) {
          impl->minimized = false;
          r.minimizedChanged = true;
        }
        continue;
      case SDL_CONTROLLERDEVICEADDED:
        // Here which is a device index, good only for opening; the lasting instance id is asked
        // for next. Pads plugged in before the start arrive this way too.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
          SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
          impl->pads[id] = pad;
          out = WindowEvent{};
          out.type = WindowEvent::Type::GamepadAdded;
          out.id = id;
          if (impl->callback) impl->callback(out);
        }
        continue;
      case SDL_CONTROLLERDEVICEREMOVED: {
        // On removal which is already the instance id. A pad that could not be opened is not in
        // the map, yet its removal is still passed on.
        auto it = impl->pads.find(e.cdevice.which);
        if (it != impl->pads.end()) {
          SDL_GameControllerClose(it->second);
          impl->pads.erase(it);
        }
        out = WindowEvent{};
        out.type = WindowEvent::Type::GamepadRemoved;
        out.id = e.cdevice.which;
        if (impl->callback) impl->callback(out);
        continue;
      }
      default:
        break;
    }
    // Uses the size and scale as of this event, since a resize earlier in the queue has already
    // updated them.
    if (impl->callback && Translate(e, impl->pixelScaleX, impl->pixelScaleY, impl->w, impl->h, out))
      impl->callback(out);
  }
  // Taken from the stored state, so they hold even in a call that saw no window event.
  r.hasFocus = impl->focused;
  r.minimized = impl->minimized;
  return r;
}

void Window::Swap() { SDL_GL_SwapWindow(impl->window); }

}  // namespace hl
