/*
 * Resets input and screen state when created and destroyed, and passes the current frame count to
 * InputState::Transition at each BeginFrame.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/Screen.h"

namespace hl {

InputSystem::InputSystem() {
  InputState::Reset();
  Screen::Reset();
}

InputSystem::~InputSystem() {
  InputState::Reset();
  Screen::Reset();
}

void InputSystem::BeginFrame() { InputState::Transition(Time::frameCount()); }

}  // namespace hl
