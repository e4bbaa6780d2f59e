// Raw window events fed through the bridge, read back the way the game reads them.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/window/WindowInputBridge.h"

namespace hl {
namespace {

using T = WindowEvent::Type;
using Button = WindowInputBridge::PadButton;
using Axis = WindowInputBridge::PadAxis;

// Key numbers as a keyboard reports them: USB HID usages for the physical key, and the layout's keycode
// (the character for printable keys, 1<<30 | usage for the rest).
constexpr int kNonCharacter = 1 << 30;
struct RawKey {
  int scancode, keycode;
};
constexpr RawKey Usage(int usage) { return {usage, kNonCharacter | usage}; }
constexpr RawKey kUp = Usage(82), kDown = Usage(81), kLeft = Usage(80), kRight = Usage(79);
constexpr RawKey kLeftShift = Usage(225), kF11 = Usage(68);
constexpr RawKey kSpace{44, ' '}, kEscape{41, 27}, kReturn{40, '\r'};
constexpr RawKey Letter(char c) { return {4 + (c - 'a'), c}; }  // on a QWERTY layout
constexpr RawKey Digit(char c) { return {c == '0' ? 39 : 30 + (c - '1'), c}; }

class InputBridgeTest : public EngineTest {
 protected:
  InputSystem& input = engine.AddSystem<InputSystem>();  // resets InputState and Screen (1280x720)
  WindowInputBridge bridge;

  void Key(RawKey k, bool down) {
    WindowEvent e;
    e.type = down ? T::KeyDown : T::KeyUp;
    e.scancode = k.scancode;
    e.keycode = k.keycode;
    bridge.Feed(e);
  }
  void Pointer(T type, float x, float y, int button = 0, std::int64_t id = 0) {
    WindowEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    e.id = id;
    bridge.Feed(e);
  }
  void Pad(T type, int buttonOrAxis, float value = 0, std::int64_t pad = 7) {
    WindowEvent e;
    e.type = type;
    e.id = pad;
    e.button = e.axis = buttonOrAxis;
    e.value = value;
    bridge.Feed(e);
  }
  void PadButton(Button b, bool down, std::int64_t pad = 7) {
    Pad(down ? T::GamepadButtonDown : T::GamepadButtonUp, static_cast<int>(b), 0, pad);
  }
  void PadAxis(Axis a, float v, std::int64_t pad = 7) { Pad(T::GamepadAxis, static_cast<int>(a), v, pad); }
};

TEST_F(InputBridgeTest, KeyboardKeysTheGameUses) {
  struct Case {
    RawKey raw;
    KeyCode key;
  };
  const Case cases[] = {
      {kUp, KeyCode::UpArrow},       {kDown, KeyCode::DownArrow},   {kLeft, KeyCode::LeftArrow},
      {kRight, KeyCode::RightArrow}, {Letter('w'), KeyCode::W},     {Letter('a'), KeyCode::A},
      {Letter('s'), KeyCode::S},     {Letter('d'), KeyCode::D},     {kSpace, KeyCode::Space},
      {kEscape, KeyCode::Escape},    {kReturn, KeyCode::Return},    {kLeftShift, KeyCode::LeftShift},
      {Letter('n'), KeyCode::N},     {Letter('c'), KeyCode::C},     {Letter('p'), KeyCode::P},
      {kF11, KeyCode::F11},          {Letter('z'), KeyCode::Z},     {Digit('0'), KeyCode::Alpha0},
      {Digit('1'), KeyCode::Alpha1}, {Digit('9'), KeyCode::Alpha9}, {Usage(58), KeyCode::F1},
      {Usage(69), KeyCode::F12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    EXPECT_EQ(WindowInputBridge::KeyFor(c.raw.keycode, c.raw.scancode), c.key);
    Key(c.raw, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(c.key));
    Key(c.raw, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(c.key));
    EXPECT_FALSE(Input::anyKey());
  }
}

TEST_F(InputBridgeTest, LettersFollowTheLayoutOtherKeysThePlace) {
  // On an AZERTY keyboard the key in QWERTY's W place prints Z: the game sees Z.
  EXPECT_EQ(WindowInputBridge::KeyFor('z', Letter('w').scancode), KeyCode::Z);
  // A layout whose letter keys type no Latin letter still drives the game by place.
  EXPECT_EQ(WindowInputBridge::KeyFor(kNonCharacter | 0x3c9, Letter('n').scancode), KeyCode::N);
  EXPECT_EQ(WindowInputBridge::KeyFor(kNonCharacter | 0x3c9, Digit('5').scancode), KeyCode::Alpha5);
  // Keys the game has no code for are dropped, not mistaken for another key.
  EXPECT_EQ(WindowInputBridge::KeyFor(kNonCharacter | 57, 57), KeyCode::None);  // caps lock
  EXPECT_EQ(WindowInputBridge::KeyFor(kNonCharacter | 89, 89), KeyCode::None);  // keypad 1
  Key(Usage(57), true);
  Frames(1);
  EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputBridgeTest, MouseButtonsAndPositionFromTheBottomLeft) {
  Pointer(T::MouseMove, 100, 0);  // the top row
  Frames(1);
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 719));
  Pointer(T::MouseDown, 10, 719, 3);  // right button on the bottom row
  Pointer(T::MouseDown, 10, 719, 2);
  Frames(1);
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 0)) << "a press moves the pointer to where it happened";
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonDown(2));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0) << "only the left button is a finger";
  Pointer(T::MouseUp, 10, 719, 3);
  Pointer(T::MouseDown, 10, 719, 4);  // side buttons: nothing the game reads
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_TRUE(Input::GetMouseButton(2));

  Screen::SetSize(640, 480);  // after a resize the flip follows the new height
  Pointer(T::MouseMove, 5, 0);
  Frames(1);
  EXPECT_EQ(Input::mousePosition(), Vector2(5, 479));
}

TEST_F(InputBridgeTest, LeftMouseButtonIsFingerZero) {
  Pointer(T::MouseDown, 200, 620, 1);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, Vector2(200, 99));
  Pointer(T::MouseMove, 260, 600);
  Frames(1);
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.deltaPosition, Vector2(60, 20));
  Pointer(T::MouseUp, 260, 600, 1);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputBridgeTest, FingersAreNumberedFromOneAndNumbersComeBack) {
  // The window's finger ids are whatever the touch device uses; the game's start at 1 (0 is the mouse).
  Pointer(T::TouchDown, 100, 720, 0, 0);  // the window's finger 0 on the bottom edge
  Pointer(T::TouchDown, 300, 0, 0, 555);  // and another on the top edge
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 0));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(300, 720));

  Pointer(T::TouchMove, 300, 20, 0, 555);
  Pointer(T::TouchUp, 100, 700, 0, 0);
  Pointer(T::TouchMove, 1, 1, 0, 999);  // never came down: ignored
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(0, -20));

  Pointer(T::TouchDown, 50, 50, 0, 42);  // a new finger takes the lifted one's number
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputBridgeTest, FingersBeyondTheLimitAreIgnoredNotMixedUp) {
  for (int i = 0; i < WindowInputBridge::kMaxFingers + 2; ++i)
    Pointer(T::TouchDown, 10.0f * i, 10, 0, 100 + i);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), WindowInputBridge::kMaxFingers);
  Pointer(T::TouchUp, 0, 0, 0, 100 + WindowInputBridge::kMaxFingers);  // one that was ignored
  Frames(1);
  for (int i = 0; i < Input::touchCount(); ++i) EXPECT_NE(Input::GetTouch(i).phase, TouchPhase::Ended);
}

TEST_F(InputBridgeTest, GamepadButtonsDriveTheGameKeys) {
  struct Case {
    Button button;
    KeyCode key;
  };
  const Case cases[] = {
      {Button::A, KeyCode::UpArrow},
      {Button::B, KeyCode::DownArrow},
      {Button::X, KeyCode::N},
      {Button::RightShoulder, KeyCode::N},
      {Button::Y, KeyCode::C},
      {Button::Start, KeyCode::Escape},
      {Button::Back, KeyCode::Backspace},
      {Button::DpadUp, KeyCode::UpArrow},
      {Button::DpadDown, KeyCode::DownArrow},
      {Button::DpadLeft, KeyCode::LeftArrow},
      {Button::DpadRight, KeyCode::RightArrow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    PadButton(c.button, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(c.key));
    PadButton(c.button, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(c.key));
  }
  PadButton(Button::Guide, true);
  PadButton(Button::LeftStick, true);
  Frames(1);
  EXPECT_FALSE(Input::anyKey());
}

// A accelerates in a race and presses the focused button elsewhere: it holds Up and Return together.
TEST_F(InputBridgeTest, GamepadAIsAlsoReturn) {
  PadButton(Button::A, true);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  PadButton(Button::A, false);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputBridgeTest, SticksAndTriggersPressPastAThresholdAndDoNotChatter) {
  PadAxis(Axis::LeftX, -0.4f);
  Frames(1);
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow)) << "below the press point";
  PadAxis(Axis::LeftX, -0.9f);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
  PadAxis(Axis::LeftX, -0.4f);  // drifting back, still past the release point
  Frames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
  PadAxis(Axis::LeftX, 0.8f);  // straight across: left lets go, right presses
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
  PadAxis(Axis::LeftY, -1.0f);  // the stick's y grows downwards: pushed away is up
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
  PadAxis(Axis::LeftY, 1.0f);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::DownArrow));
  EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
  PadAxis(Axis::LeftY, 0);
  PadAxis(Axis::LeftX, 0);
  Frames(1);
  EXPECT_FALSE(Input::anyKey());

  PadAxis(Axis::RightTrigger, 0.7f);
  PadAxis(Axis::LeftTrigger, 0.6f);
  PadAxis(Axis::RightX, 1.0f);  // the right stick is not used
  Frames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
  EXPECT_TRUE(Input::GetKey(KeyCode::DownArrow));
  EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
  PadAxis(Axis::RightTrigger, 0.1f);
  PadAxis(Axis::LeftTrigger, 0.1f);
  Frames(1);
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputBridgeTest, AKeyHeldBySeveralSourcesStaysDownUntilTheLastLetsGo) {
  Key(kUp, true);
  PadAxis(Axis::RightTrigger, 1.0f);
  PadButton(Button::A, true, 8);  // a second pad
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
  Key(kUp, false);
  PadAxis(Axis::RightTrigger, 0);
  Frames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::UpArrow));
  WindowEvent removed;
  removed.type = T::GamepadRemoved;
  removed.id = 8;
  bridge.Feed(removed);  // unplugging a pad lets go of what it held
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
}

TEST_F(InputBridgeTest, ReleaseAllLetsGoOfEverythingOnce) {
  Key(Letter('n'), true);
  PadButton(Button::DpadLeft, true);
  Pointer(T::MouseDown, 10, 10, 1);
  Pointer(T::MouseDown, 10, 10, 3);
  Pointer(T::TouchDown, 500, 300, 0, 3);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  bridge.ReleaseAll();
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::N));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // the mouse finger ends with its button
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(500, 420)) << "canceled where it last was";
  Frames(1);
  EXPECT_FALSE(Input::anyKey());
  EXPECT_EQ(Input::touchCount(), 0);
  // The releases the window may still deliver afterwards change nothing.
  Key(Letter('n'), false);
  PadButton(Button::DpadLeft, false);
  Pointer(T::MouseUp, 10, 10, 1);
  Pointer(T::TouchUp, 500, 300, 0, 3);
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::N));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace hl

namespace hl {
namespace {

// The wheel's notches reach the game for one frame; two events of one frame add up.
TEST_F(InputBridgeTest, WheelNotchesLastOneFrame) {
  WindowEvent e;
  e.type = T::MouseWheel;
  e.dy = -1.0f;
  bridge.Feed(e);
  e.dx = 0.5f;
  bridge.Feed(e);
  Frames(1);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.5f, -2.0f));
  Frames(1);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f));
}

}  // namespace
}  // namespace hl
