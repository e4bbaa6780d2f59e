#pragma once
// Turns the window's raw events into what the input module is fed (InputState), so that the game reads one
// set of keys and touches whatever the player holds:
//   - keys: letters and digits by what the layout prints on them, the other keys by their physical place;
//     keys the game has no code for are dropped;
//   - the mouse: its buttons and position (InputState also makes the left button finger 0);
//   - touches: real fingers numbered from 1 in the order they came down (a lifted finger's number is given
//     again), at most kMaxFingers at once;
//   - gamepads: the left stick and the d-pad are the arrow keys, the right trigger or A throttles (up), the
//     left trigger or B brakes (down), X or the right shoulder is nitro (N), Y the camera (C), Start pause
//     (Escape) and Back (Select) the quick restart (Backspace).
// A key held by several sources (the keyboard's arrow and a pad's stick) stays down until the last lets go.
// Positions arrive in pixels from the window's top-left corner and are fed from the bottom-left, as the input
// module counts them, against Screen's height (the window keeps Screen at its drawable size). The mouse
// names whole pixel rows (the top row of a 720-row window is row 719 from the bottom); a finger's position is
// a point on the glass (its top edge is 720).
#include <array>
#include <bitset>
#include <cstdint>

#include "platform/core/MathUtil.h"
#include "platform/input/KeyCode.h"
#include "platform/window/WindowEvent.h"

namespace hl {

class WindowInputBridge {
 public:
  // The game controller numbering WindowEvent carries (SDL's).
  enum class PadButton {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight
  };
  enum class PadAxis { LeftX = 0, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

  // A stick or trigger presses its key past kPressAt and lets go below kReleaseAt, so that a stick resting
  // near the threshold does not chatter.
  static constexpr float kPressAt = 0.5f;
  static constexpr float kReleaseAt = 0.35f;
  static constexpr int kMaxFingers = 10;
  static constexpr int kMaxPads = 4;

  void Feed(const WindowEvent& event);
  // Lets go of every key, mouse button, finger (canceled) and pad input the bridge holds: the window lost
  // focus and will not hear the releases.
  void ReleaseAll();

  // The game's key for an SDL key event's keycode and scancode; KeyCode::None for keys the game has none for.
  static KeyCode KeyFor(int keycode, int scancode);

 private:
  // What can hold a key down: the keyboard, or one input of one pad.
  enum PadSource {
    StickLeft,
    StickRight,
    StickUp,
    StickDown,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    ButtonA,
    ButtonB,
    ButtonX,
    ButtonY,
    ButtonStart,
    ButtonBack,
    ShoulderRight,
    TriggerLeft,
    TriggerRight,
    kPadSources
  };
  static constexpr int kKeyboardSource = 0;
  static constexpr int kSources = 1 + kMaxPads * kPadSources;

  struct Finger {
    std::int64_t windowId = 0;
    bool down = false;
    Vector2 at{0.0f};  // where a canceled finger is let go
  };
  struct Pad {
    std::int64_t windowId = 0;
    bool used = false;
  };

  void FeedKey(const WindowEvent& e);
  void FeedMouseButton(const WindowEvent& e);
  void FeedTouch(const WindowEvent& e);
  void FeedPadButton(const WindowEvent& e);
  void FeedPadAxis(const WindowEvent& e);
  void Hold(int source, KeyCode key, bool down);
  void HoldPad(int pad, PadSource source, bool down);
  void HoldPadByAxis(int pad, PadSource source, float amount);  // amount > 0 pushes towards the key
  void ReleasePad(int pad);
  int PadSlot(std::int64_t windowId, bool addIfNew);
  static Vector2 MousePosition(float x, float y);
  static Vector2 TouchPosition(float x, float y);

  std::array<std::bitset<kSources>, kKeyCodeCount> holders{};
  std::array<Finger, kMaxFingers> fingers{};
  std::array<Pad, kMaxPads> pads{};
  std::array<bool, 3> mouseHeld{};
};

}  // namespace hl
