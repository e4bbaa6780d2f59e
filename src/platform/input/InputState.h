#pragma once
// The feeding side of input: the window backend (and tests) report raw events here as they arrive; the
// input system turns them into the state the game reads through Input at the start of the next frame.
//
// Each key, mouse button and finger changes at most once per frame: a key pressed and released between two
// frames reads as down in one frame and up in the next, and a finger that touches and lifts at once shows
// Began in one frame and Ended in the next. Events beyond that change wait, in order, for the next frame;
// moves of one finger within a frame are merged into one.
//
// With mouseActsAsTouch (the default, as the desktop build stands in for the phone's touch screen) the left
// mouse button also drives finger 0. The window backend therefore numbers real fingers from 1, and ignores
// the mouse events its platform synthesises from touches.
#include <cstdint>

#include "platform/core/MathUtil.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace hl {

class InputState {
 public:
  static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle
  static constexpr int kMouseFinger = 0;

  static void KeyEvent(KeyCode key, bool down);
  static void TouchEvent(int fingerId, TouchPhase phase, Vector2 position);
  static void MouseButtonEvent(int button, bool down);
  static void MouseMove(Vector2 position);
  // Wheel notches (y up/away from the player, x right); the notches of one frame add up.
  static void MouseWheel(Vector2 notches);

  static void SetMouseActsAsTouch(bool value) { mouseAsTouch = value; }
  static bool mouseActsAsTouch() { return mouseAsTouch; }

  // Forgets every key, finger, queued event and setting (a fresh engine starts from nothing held).
  static void Reset();
  // The frame transition; run by InputSystem at the start of each frame.
  static void Transition(std::uint64_t frame);
  // The frame of the last transition, so that later systems can tell whether input is current.
  static std::uint64_t lastTransitionFrame() { return transitionFrame; }

 private:
  static bool mouseAsTouch;
  static std::uint64_t transitionFrame;
};

}  // namespace hl
