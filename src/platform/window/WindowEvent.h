#pragma once
// Raw input as the window received it, in a plain form for the input module: no SDL types. Keys carry
// SDL's scancode (the physical key, USB HID usage numbers) and keycode (the key as the layout names it);
// pointer and touch positions are in drawable pixels from the window's top-left corner.
#include <cstdint>

namespace hl {

struct WindowEvent {
  enum class Type : std::uint8_t {
    KeyDown,
    KeyUp,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    TouchDown,
    TouchMove,
    TouchUp,
    GamepadAdded,
    GamepadRemoved,
    GamepadButtonDown,
    GamepadButtonUp,
    GamepadAxis,
  };

  Type type = Type::KeyDown;
  std::uint32_t timestampMs = 0;
  int scancode = 0;
  int keycode = 0;
  bool repeat = false;   // a held key's auto-repeat
  int button = 0;        // mouse: 1 left, 2 middle, 3 right; gamepad: SDL controller button number
  float x = 0, y = 0;    // pointer or finger position
  float dx = 0, dy = 0;  // movement since the last event (wheel: scroll amount)
  std::int64_t id = 0;   // finger id, or the gamepad's instance id
  int axis = 0;          // gamepad axis number
  float value = 0;       // gamepad axis value, -1..1 (triggers 0..1)
};

}  // namespace hl
