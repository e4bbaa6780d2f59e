#pragma once
// What the player is pressing, as of the start of this frame: keys, touches and the mouse.
//
// GetKeyDown / GetKeyUp (and the mouse button forms) are true for exactly one frame, the first frame after
// the event. Touches are listed in the order their fingers came down; an ended touch is listed for one frame
// with phase Ended or Canceled. Positions are in pixels with the origin at the bottom-left of the screen.
#include "platform/core/MathUtil.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace hl {

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  static int touchCount();
  // An index outside 0..touchCount()-1 is logged and yields a canceled touch with finger id -1.
  static Touch GetTouch(int index);

  static Vector2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // The wheel notches turned since the last frame (zero when the wheel stood still).
  static Vector2 mouseScrollDelta();
};

}  // namespace hl
