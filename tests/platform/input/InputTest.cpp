/*
 * Drives the input layer through the static InputState entry points and checks what the static
 * Input queries report after whole engine frames. Events sent between frames become visible only
 * at the next frame transition, so the tests send events, run Frames and then read. Presses,
 * releases and touch phases last one frame, which is why the exact number of frames between two
 * checks matters. The fixture adds an InputSystem to the inherited engine, while the lifetime test
 * builds its own engines because it needs two in a row.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"

namespace hl {
namespace {

class InputTest : public EngineTest {
 protected:
  // Initialised after the base class, so the inherited engine already exists when the system is
  // added.
  InputSystem& input = engine.AddSystem<InputSystem>();
};

// The answers for one key in a single frame. The field order must match the initialiser in Read.
struct KeyFrame {
  bool held, down, up;
};

KeyFrame Read(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }

TEST_F(InputTest, KeyDownAndUpAreTrueForExactlyTheFrameAfterTheEvent) {
  InputState::KeyEvent(KeyCode::N, true);
  EXPECT_FALSE(Input::GetKey(KeyCode::N)) << "nothing changes before the frame transition";
  Frames(1);
  KeyFrame f = Read(KeyCode::N);
  EXPECT_TRUE(f.held && f.down && !f.up);
  Frames(1);
  f = Read(KeyCode::N);
  EXPECT_TRUE(f.held && !f.down && !f.up);
  InputState::KeyEvent(KeyCode::N, true);  // auto-repeat while held: no second press
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::N));
  InputState::KeyEvent(KeyCode::N, false);
  Frames(1);
  f = Read(KeyCode::N);
  EXPECT_TRUE(!f.held && !f.down && f.up);
  Frames(1);
  f = Read(KeyCode::N);
  EXPECT_TRUE(!f.held && !f.down && !f.up);
}

TEST_F(InputTest, TapBetweenTwoFramesIsHeldForOneFrameThenReleased) {
  // Press and release arrive in the same gap between frames. The release is held back by one frame
  // so that polling code cannot miss the tap: the first frame reads down and held, the second
  // reads up and not held.
  InputState::KeyEvent(KeyCode::Space, true);
  InputState::KeyEvent(KeyCode::Space, false);
  InputState::KeyEvent(KeyCode::LeftArrow, true);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow)) << "other keys are not held back";
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
}

class KeyWatcher : public Component {
 public:
  bool sawDown = false;
  // Latches the answer, because GetKeyDown is true for one frame only and the test looks after
  // that frame has ended.
  void Update() override { sawDown = sawDown || Input::GetKeyDown(KeyCode::Escape); }
};

TEST_F(InputTest, ComponentsSeeTheKeyInTheirUpdate) {
  auto* w = GameObject::Create("w")->AddComponent<KeyWatcher>();
  Frames(1);
  // One frame must be enough: if the transition ran after the component updates, the watcher would
  // not have seen the press yet.
  InputState::KeyEvent(KeyCode::Escape, true);
  Frames(1);
  EXPECT_TRUE(w->sawDown);
}

TEST_F(InputTest, KeyCodesFromCharactersAndBadCodes) {
  // Letters map to the same key in either case, digits map to the Alpha keys, and a character
  // without a key gives None.
  EXPECT_EQ(KeyCodeFromChar('w'), KeyCode::W);
  EXPECT_EQ(KeyCodeFromChar('C'), KeyCode::C);
  EXPECT_EQ(KeyCodeFromChar('7'), KeyCode::Alpha7);
  EXPECT_EQ(KeyCodeFromChar('#'), KeyCode::None);
  // The event must leave no trace: anyKey stays false as well as the query for the code itself.
  InputState::KeyEvent(static_cast<KeyCode>(9999), true);
  Frames(1);
  EXPECT_FALSE(Input::anyKey());
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
}

TEST_F(InputTest, TouchPhasesAndDeltas) {
  InputState::TouchEvent(3, TouchPhase::Began, {100, 50});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 3);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, Vector2(100, 50));
  EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

  // The delta is measured from the position in the previous frame, not from the previous event:
  // (120, 45) - (100, 50) = (20, -5). The last event alone would give (10, -5).
  InputState::TouchEvent(3, TouchPhase::Moved, {110, 50});
  InputState::TouchEvent(3, TouchPhase::Moved, {120, 45});  // merged into one move
  Frames(1);
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, Vector2(120, 45));
  EXPECT_EQ(t.deltaPosition, Vector2(20, -5));

  // A finger that sends no event stays in the list, with phase Stationary and no delta.
  Frames(1);
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Stationary);
  EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

  // An ended touch is listed for one more frame and still carries its last movement, 125 - 120 = 5
  // along x. The frame after that drops it.
  InputState::TouchEvent(3, TouchPhase::Ended, {125, 45});
  Frames(1);
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_EQ(t.deltaPosition, Vector2(5, 0));
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, QuickTapShowsBeganThenEndedAndFingersKeepTheirOrder) {
  // Finger 1 begins and ends in one gap, so its end waits a frame for Began to be seen. It keeps
  // index 0 while it ends; finger 2 moves from index 1 to 0 only once finger 1 is gone. Code that
  // follows a finger must therefore compare fingerId, not the index.
  InputState::TouchEvent(1, TouchPhase::Began, {10, 10});
  InputState::TouchEvent(2, TouchPhase::Began, {20, 20});
  InputState::TouchEvent(1, TouchPhase::Ended, {10, 10});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, StrayTouchEventsAndBadIndexesAreHarmless) {
  // Neither finger has begun, so a move or an end creates no touch.
  InputState::TouchEvent(7, TouchPhase::Moved, {1, 1});
  InputState::TouchEvent(8, TouchPhase::Ended, {1, 1});
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  // An index past the end gives a touch with finger -1 and phase Canceled, which a caller can tell
  // from a real one.
  Touch t = Input::GetTouch(5);
  EXPECT_EQ(t.fingerId, -1);
  EXPECT_EQ(t.phase, TouchPhase::Canceled);
}

TEST_F(InputTest, MouseButtonsAndTheMouseAsFingerZero) {
  InputState::MouseMove({300, 200});
  // Button 0 also drives a touch with finger id 0, which takes its position from the mouse.
  InputState::MouseButtonEvent(0, true);
  Frames(1);
  EXPECT_EQ(Input::mousePosition(), Vector2(300, 200));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  InputState::MouseMove({330, 200});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  InputState::MouseButtonEvent(0, false);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  // With the mapping off the buttons still report, but no touch appears. The touch that ended
  // above has left the list by the time of the check.
  InputState::SetMouseActsAsTouch(false);
  InputState::MouseButtonEvent(0, true);
  InputState::MouseButtonEvent(1, true);
  Frames(2);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScreenSizeIsSettableAndNeverZero) {
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  Screen::SetSize(1920, 1080);
  EXPECT_EQ(Screen::width(), 1920);
  // Zero and negative sizes are raised to 1, each side on its own, so dividing by the width or
  // height stays defined.
  Screen::SetSize(0, -5);
  EXPECT_EQ(Screen::width(), 1);
  EXPECT_EQ(Screen::height(), 1);
}

TEST(InputSystemLifetime, ANewSystemStartsWithNothingHeld) {
  {
    // The inner scope destroys this engine while W and finger 1 are still down. The input calls
    // are static, so their state could carry over into the next engine if nothing cleared it.
    Engine engine;
    engine.AddSystem<InputSystem>();
    InputState::KeyEvent(KeyCode::W, true);
    InputState::TouchEvent(1, TouchPhase::Began, {5, 5});
    engine.Frame(0.02f);
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
  }
  Engine engine;
  engine.AddSystem<InputSystem>();
  engine.Frame(0.02f);
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace hl
