/*
 * Maps characters by their offset from the first key of a range ('c' is A + 2), so letters and
 * digits must stay consecutive in KeyCode.
 */
#include "platform/input/KeyCode.h"

namespace hl {

KeyCode KeyCodeFromChar(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
  if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  if (c == ' ') return KeyCode::Space;
  return KeyCode::None;
}

}  // namespace hl
