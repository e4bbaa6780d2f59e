/*
 * Feed takes each window event to a handler for its kind, which remembers what is held and passes
 * changes on to InputState. Keyboard and gamepad input meet in Hold, which keeps one bit per
 * source for each key and reports a key only when its first source presses or its last one lets
 * go. Mouse buttons and fingers have their own held state, so repeated presses and releases nobody
 * saw begin are filtered out. ReleaseAll empties the key, button and finger state and sends the
 * matching releases, but leaves gamepads in their slots.
 */
#include "platform/window/WindowInputBridge.h"

#include <SDL.h>

#include "platform/core/Debug.h"
#include "platform/input/InputState.h"
#include "platform/input/Screen.h"

namespace hl {
namespace {

using Button = WindowInputBridge::PadButton;
using Axis = WindowInputBridge::PadAxis;
// The header repeats SDL's numbering without including SDL, and the handlers cast raw event
// numbers to these enums. These checks stop the build if the sampled values drift apart.
static_assert(static_cast<int>(Button::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(Button::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(static_cast<int>(Button::RightShoulder) == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
static_assert(static_cast<int>(Button::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(Axis::LeftY) == SDL_CONTROLLER_AXIS_LEFTY);
static_assert(static_cast<int>(Axis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// Keys that are not letters or digits, by physical place.
struct ScancodeKey {
  SDL_Scancode scancode;
  KeyCode key;
};
constexpr ScancodeKey kScancodeKeys[] = {
    {SDL_SCANCODE_SPACE, KeyCode::Space},         {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},       {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace}, {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},   {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},  {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},       {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},      {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
};

// Needs KeyCode to number the run from first without gaps: an offset of 2 from A must land on C.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

}  // namespace

// The order of the tests decides the result. The layout's letter or digit wins, so the key that
// types "a" on an AZERTY keyboard gives A although it sits where Q is on a US one. Position is
// tried only after that: the top row there types symbols unshifted, matches no digit keycode, and
// is caught by the scancode tests at the end.
KeyCode WindowInputBridge::KeyFor(int keycode, int scancode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) return Offset(KeyCode::A, keycode - SDLK_a);
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return Offset(KeyCode::Alpha0, keycode - SDLK_0);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
  for (const ScancodeKey& k : kScancodeKeys)
    if (k.scancode == scancode) return k.key;
  // A layout whose letter keys type something else (Cyrillic, Greek) still drives the game by place.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
  // SDL numbers the digit row 1 to 9 and then 0, so 0 can't be reached as an offset from 1 and has
  // its own test.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
  return KeyCode::None;
}

void WindowInputBridge::Feed(const WindowEvent& e) {
  using T = WindowEvent::Type;
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
      FeedKey(e);
      return;
    case T::MouseMove:
      InputState::MouseMove(MousePosition(e.x, e.y));
      return;
    case T::MouseDown:
    case T::MouseUp:
      FeedMouseButton(e);
      return;
    case T::MouseWheel:
      InputState::MouseWheel({e.dx, e.dy});
      return;
    case T::TouchDown:
    case T::TouchMove:
    case T::TouchUp:
      FeedTouch(e);
      return;
    case T::GamepadAdded:
      PadSlot(e.id, true);
      return;
    case T::GamepadRemoved: {
      // A removed pad must not be added, so an unknown id gives -1 and nothing happens. The keys
      // are released before the slot is freed; otherwise they would stay down and the slot's next
      // pad would inherit the bits.
      int slot = PadSlot(e.id, false);
      if (slot >= 0) {
        ReleasePad(slot);
        pads[static_cast<std::size_t>(slot)].used = false;
      }
      return;
    }
    case T::GamepadButtonDown:
    case T::GamepadButtonUp:
      FeedPadButton(e);
      return;
    case T::GamepadAxis:
      FeedPadAxis(e);
      return;
  }
}

void WindowInputBridge::FeedKey(const WindowEvent& e) {
  KeyCode key = KeyFor(e.keycode, e.scancode);
  if (key == KeyCode::None) return;
  // Auto-repeat needs no test here: setting a bit that is already set changes nothing in Hold, so
  // no second press is sent.
  Hold(kKeyboardSource, key, e.type == WindowEvent::Type::KeyDown);
}

void WindowInputBridge::FeedMouseButton(const WindowEvent& e) {
  int button = -1;  // the window counts 1 left, 2 middle, 3 right; the input module 0 left, 1 right, 2 middle
  if (e.button == 1) button = 0;
  if (e.button == 2) button = 2;
  if (e.button == 3) button = 1;
  if (button < 0) return;
  const bool down = e.type == WindowEvent::Type::MouseDown;
  InputState::MouseMove(MousePosition(e.x, e.y));  // the press happens where the button was, even unmoved
  // Drops a second press or release of the same button, including the real release that arrives
  // after ReleaseAll has already sent one.
  if (mouseHeld[static_cast<std::size_t>(button)] == down) return;
  mouseHeld[static_cast<std::size_t>(button)] = down;
  InputState::MouseButtonEvent(button, down);
}

void WindowInputBridge::FeedTouch(const WindowEvent& e) {
  using T = WindowEvent::Type;
  // One pass looks for the finger's own slot and for the lowest free one. The slot index plus 1 is
  // the finger number the game sees, so if fingers 1 and 2 are down and 1 lifts, the next finger
  // down becomes 1.
  int slot = -1, free = -1;
  for (int i = 0; i < kMaxFingers; ++i) {
    const Finger& f = fingers[static_cast<std::size_t>(i)];
    if (f.down && f.windowId == e.id) slot = i;
    if (!f.down && free < 0) free = i;
  }
  const Vector2 at = TouchPosition(e.x, e.y);
  if (slot < 0) {
    if (e.type != T::TouchDown) return;  // a finger that went down before the window heard of it
    if (free < 0) {
      Debug::LogWarning("input: more than ", kMaxFingers, " fingers at once; the extra one is ignored");
      return;
    }
    fingers[static_cast<std::size_t>(free)] = {e.id, true, at};
    InputState::TouchEvent(free + 1, TouchPhase::Began, at);
    return;
  }
  // Kept up to date so that ReleaseAll can cancel the finger where it was last seen.
  fingers[static_cast<std::size_t>(slot)].at = at;
  if (e.type == T::TouchUp) {
    fingers[static_cast<std::size_t>(slot)].down = false;
    InputState::TouchEvent(slot + 1, TouchPhase::Ended, at);
  } else {
    // A TouchDown for an id that is already down also ends here and counts as a move, so a finger
    // never begins twice.
    InputState::TouchEvent(slot + 1, TouchPhase::Moved, at);
  }
}

void WindowInputBridge::FeedPadButton(const WindowEvent& e) {
  // Adds the pad if it is new, so one whose first event is a button or axis still works without a
  // GamepadAdded before it.
  int pad = PadSlot(e.id, true);
  if (pad < 0) return;
  const bool down = e.type == WindowEvent::Type::GamepadButtonDown;
  PadSource source = kPadSources;
  switch (static_cast<Button>(e.button)) {
    case Button::A:
      source = ButtonA;
      break;
    case Button::B:
      source = ButtonB;
      break;
    case Button::X:
      source = ButtonX;
      break;
    case Button::Y:
      source = ButtonY;
      break;
    case Button::Start:
      source = ButtonStart;
      break;
    case Button::Back:
      source = ButtonBack;
      break;
    case Button::RightShoulder:
      source = ShoulderRight;
      break;
    case Button::DpadUp:
      source = DpadUp;
      break;
    case Button::DpadDown:
      source = DpadDown;
      break;
    case Button::DpadLeft:
      source = DpadLeft;
      break;
    case Button::DpadRight:
      source = DpadRight;
      break;
    default:
      return;
  }
  HoldPad(pad, source, down);
}

// Each stick axis drives two opposite sources, one with the sign flipped. At -0.8 StickLeft gets
// 0.8 and presses, while StickRight gets -0.8 and lets go, so a swing straight across leaves no
// key behind.
void WindowInputBridge::FeedPadAxis(const WindowEvent& e) {
  int pad = PadSlot(e.id, true);
  if (pad < 0) return;
  const float v = e.value;
  switch (static_cast<Axis>(e.axis)) {
    case Axis::LeftX:
      HoldPadByAxis(pad, StickLeft, -v);
      HoldPadByAxis(pad, StickRight, v);
      return;
    case Axis::LeftY:  // the stick's y grows downwards
      HoldPadByAxis(pad, StickUp, -v);
      HoldPadByAxis(pad, StickDown, v);
      return;
    case Axis::LeftTrigger:
      HoldPadByAxis(pad, TriggerLeft, v);
      return;
    case Axis::RightTrigger:
      HoldPadByAxis(pad, TriggerRight, v);
      return;
    default:
      return;
  }
}

namespace {
// Indexed by PadSource, so the rows must follow that enum's order. The size check in HoldPad
// catches a missing entry but not two swapped ones.
constexpr KeyCode kPadSourceKey[] = {
    KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,   KeyCode::DownArrow,   // stick
    KeyCode::UpArrow,   KeyCode::DownArrow,  KeyCode::LeftArrow, KeyCode::RightArrow,  // d-pad
    KeyCode::UpArrow,   KeyCode::DownArrow,  KeyCode::N,         KeyCode::C,           // A B X Y
    KeyCode::Escape,    KeyCode::Backspace,  KeyCode::N,  // start, back, right shoulder
    KeyCode::DownArrow, KeyCode::UpArrow,                 // triggers
};

}  // namespace

void WindowInputBridge::HoldPad(int pad, PadSource source, bool down) {
  static_assert(std::size(kPadSourceKey) == kPadSources);
  // Source 0 is the keyboard and each pad has a block of 17 after it: pad 0 has 1 to 17, pad 3 has
  // 52 to 68. ButtonA (8) on pad 1 is 1 + 17 + 8 = 26.
  Hold(1 + pad * kPadSources + source, kPadSourceKey[source], down);
  // A is also Return: the accelerator in a race, and on the other screens the button that presses the
  // focused one (the focus ignores the Up that comes with it).
  if (source == ButtonA) Hold(1 + pad * kPadSources + source, KeyCode::Return, down);
}

void WindowInputBridge::HoldPadByAxis(int pad, PadSource source, float amount) {
  // The held state is read back from the source's own bit, so there is no second copy to keep in
  // step. A value of 0.45 does not press, 0.5 does, 0.4 then keeps the key down and 0.34 releases
  // it. After ReleaseAll a stick still pushed over presses again with its next axis event.
  const bool held = holders[static_cast<std::size_t>(kPadSourceKey[source])][1 + pad * kPadSources + source];
  if (!held && amount >= kPressAt) HoldPad(pad, source, true);
  if (held && amount < kReleaseAt) HoldPad(pad, source, false);
}

// With the keyboard's up arrow (bit 0) and pad 0's A (bit 9) both down, releasing one leaves the
// other bit set and sends nothing. When any() does change, the new state is the opposite of
// before, hence !before.
void WindowInputBridge::Hold(int source, KeyCode key, bool down) {
  auto& h = holders[static_cast<std::size_t>(key)];
  const bool before = h.any();
  h[static_cast<std::size_t>(source)] = down;
  if (h.any() != before) InputState::KeyEvent(key, !before);
}

void WindowInputBridge::ReleasePad(int pad) {
  // Going through HoldPad also drops the Return that A holds. Sources that are not held change
  // nothing and send nothing.
  for (int s = 0; s < kPadSources; ++s) HoldPad(pad, static_cast<PadSource>(s), false);
}

// Returns the slot that already has this id, else the lowest free one if adding is allowed, else
// -1. The whole array is searched before a free slot is used, because the pad may sit behind a gap
// left by a removed one.
int WindowInputBridge::PadSlot(std::int64_t windowId, bool addIfNew) {
  int free = -1;
  for (int i = 0; i < kMaxPads; ++i) {
    const Pad& p = pads[static_cast<std::size_t>(i)];
    if (p.used && p.windowId == windowId) return i;
    if (!p.used && free < 0) free = i;
  }
  if (!addIfNew) return -1;
  if (free < 0) {
    Debug::LogWarning("input: more than ", kMaxPads, " gamepads; gamepad ", windowId, " is ignored");
    return -1;
  }
  pads[static_cast<std::size_t>(free)] = {windowId, true};
  return free;
}

void WindowInputBridge::ReleaseAll() {
  for (int k = 1; k < kKeyCodeCount; ++k) {
    auto& h = holders[static_cast<std::size_t>(k)];
    if (h.none()) continue;
    // Clears all sources at once, so a key held by several gets a single release. Releases that
    // arrive later find no bit set and send nothing.
    h.reset();
    InputState::KeyEvent(static_cast<KeyCode>(k), false);
  }
  for (int b = 0; b < 3; ++b) {
    if (!mouseHeld[static_cast<std::size_t>(b)]) continue;
    mouseHeld[static_cast<std::size_t>(b)] = false;
    InputState::MouseButtonEvent(b, false);
  }
  for (int i = 0; i < kMaxFingers; ++i) {
    Finger& f = fingers[static_cast<std::size_t>(i)];
    if (!f.down) continue;
    // Once down is false, later moves or the lift of this finger match no slot and are ignored
    // until a new TouchDown.
    f.down = false;
    InputState::TouchEvent(i + 1, TouchPhase::Canceled, f.at);
  }
}

Vector2 WindowInputBridge::MousePosition(float x, float y) {
  // Rows are counted from 0, so in a 720-row window y = 719 gives 0; TouchPosition has no -1 and
  // gives 1 for the same y.
  return Vector2(x, static_cast<float>(Screen::height() - 1) - y);
}

Vector2 WindowInputBridge::TouchPosition(float x, float y) {
  return Vector2(x, static_cast<float>(Screen::height()) - y);
}

}  // namespace hl
