#pragma once
// Keyboard keys by what is printed on them, independent of the window backend's own codes.
#include <cstdint>

namespace hl {

enum class KeyCode : std::uint16_t {
  None = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// Letters and digits by character ('a'/'A' -> KeyCode::A, '7' -> Alpha7); KeyCode::None for anything else.
KeyCode KeyCodeFromChar(char c);

}  // namespace hl
