#include "platform/device/Application.h"

#include <atomic>

#include "platform/core/Debug.h"

namespace hl {
namespace {
// Read by the runner on the main thread; atomic because a signal-driven quit may set it too.
std::atomic<bool> gQuit{false};
}  // namespace

void Application::Quit() {
  if (!gQuit.exchange(true)) Debug::Log("application: quit requested");
}
bool Application::QuitRequested() { return gQuit.load(); }
void Application::ResetQuitForTests() { gQuit = false; }

}  // namespace hl
