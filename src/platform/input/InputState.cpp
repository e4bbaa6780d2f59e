/*
 * Input passes through two stages. The feeding methods of InputState append raw events to a queue
 * as they arrive, and Transition applies that queue once per frame to the state that the Input
 * getters read. An event that cannot be applied in the current frame moves to a second list, which
 * becomes the next frame's queue. Mouse position and wheel movement bypass the queue: they collect
 * in separate fed values that Transition copies across. Everything except the two static members
 * lives in one State object reached through S().
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"

namespace hl {

bool InputState::mouseAsTouch = true;
std::uint64_t InputState::transitionFrame = 0;

namespace {

enum class RawKind : std::uint8_t { Key, MouseButton, Touch };

struct RawEvent {
  RawKind kind;
  int code;  // key, mouse button or finger id
  bool down;
  // Read for touches only; key and button events carry Began here as a filler.
  TouchPhase phase;
  Vector2 position;
};

constexpr std::size_t kQueueReserve = 256;
constexpr std::size_t kTouchReserve = 16;

// The state the game reads, and the events waiting for the next transition.
struct State {
  // held persists across frames, while pressed and released describe a single frame and are
  // cleared by the next transition.
  std::bitset<kKeyCodeCount> held, pressed, released;
  bool mouseHeld[InputState::kMouseButtons] = {};
  bool mousePressed[InputState::kMouseButtons] = {};
  bool mouseReleased[InputState::kMouseButtons] = {};
  Vector2 mousePosition{0.0f};
  // Updated at once by MouseMove, while mousePosition changes only in Transition or Reset, so the
  // game sees one position for the whole frame.
  Vector2 fedMousePosition{0.0f};
  Vector2 scrollDelta{0.0f};
  Vector2 fedScroll{0.0f};
  bool fedLeftHeld = false;  // as fed, for turning mouse moves into finger moves
  std::vector<Touch> touches;
  std::vector<RawEvent> queue, deferred;
  // Fingers that began or ended in this frame; their further events wait for the next one.
  std::vector<int> lockedFingers;

  State() {
    touches.reserve(kTouchReserve);
    queue.reserve(kQueueReserve);
    deferred.reserve(kQueueReserve);
    lockedFingers.reserve(kTouchReserve);
  }
};

State& S() {
  static State state;
  return state;
}

void Enqueue(const RawEvent& e) { S().queue.push_back(e); }

// The pointer goes into the touches vector, so it must not be kept across a push_back or an erase.
Touch* FindTouch(int fingerId) {
  for (Touch& t : S().touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool FingerLocked(int fingerId) {
  const auto& locked = S().lockedFingers;
  return std::find(locked.begin(), locked.end(), fingerId) != locked.end();
}

// Applies one event; false when the event has to wait for the next frame.
bool ApplyKey(const RawEvent& e, std::bitset<kKeyCodeCount>& changed) {
  State& s = S();
  const std::size_t k = static_cast<std::size_t>(e.code);
  // With down, up, down queued in one frame, the first down applies here and the other two wait.
  // The next frame applies the up and the last down waits once more, so the game sees all three
  // changes in three frames.
  if (changed[k]) return false;
  // Returns without marking the key as changed, so an event without effect does not use up the
  // key's one change for this frame.
  if (e.down == s.held[k]) return true;  // auto-repeat, or a release of a key never seen pressed
  s.held[k] = e.down;
  (e.down ? s.pressed : s.released)[k] = true;
  changed[k] = true;
  return true;
}

// Follows the same rule as ApplyKey. The button indexes plain arrays unchecked, which relies on
// MouseButtonEvent having rejected anything outside the range.
bool ApplyMouseButton(const RawEvent& e, bool (&changed)[InputState::kMouseButtons]) {
  State& s = S();
  const int b = e.code;
  if (changed[b]) return false;
  if (e.down == s.mouseHeld[b]) return true;
  s.mouseHeld[b] = e.down;
  (e.down ? s.mousePressed : s.mouseReleased)[b] = true;
  changed[b] = true;
  return true;
}

bool ApplyTouch(const RawEvent& e) {
  State& s = S();
  // Comes before the lookup so that even moves wait: a finger that has just begun keeps its Began
  // phase and zero delta for a whole frame.
  if (FingerLocked(e.code)) return false;
  Touch* t = FindTouch(e.code);
  switch (e.phase) {
    case TouchPhase::Began:
      if (!t) {
        s.touches.push_back(Touch{e.code, e.position, Vector2(0.0f), TouchPhase::Began});
        s.lockedFingers.push_back(e.code);
        return true;
      }
      [[fallthrough]];  // a finger reported down twice: take it as a move
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      // Counts as applied, so an event for an unknown finger is dropped instead of being queued
      // again every frame.
      if (!t) return true;
      // Steps add up within the frame: from x = 10, moves to 14 and then 11 give +4 and -3, a
      // delta of 1.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      if (t->deltaPosition != Vector2(0.0f)) t->phase = TouchPhase::Moved;
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (!t) return true;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // The ended touch stays in the list for this frame so that the game can read it; the next
      // ClearFrameFlags removes it.
      t->phase = e.phase;
      s.lockedFingers.push_back(e.code);
      return true;
  }
  return true;
}

void ClearFrameFlags() {
  State& s = S();
  s.pressed.reset();
  s.released.reset();
  for (int b = 0; b < InputState::kMouseButtons; ++b) s.mousePressed[b] = s.mouseReleased[b] = false;
  // Must run before the loop below, which would turn ended touches into Stationary ones and keep
  // them in the list.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0.0f);
  }
  s.lockedFingers.clear();
}

}  // namespace

void InputState::KeyEvent(KeyCode key, bool down) {
  const int k = static_cast<int>(key);
  // Zero is KeyCode::None. The range check also protects the unchecked bitset indexing in
  // ApplyKey.
  if (k <= 0 || k >= kKeyCodeCount) {
    Debug::LogWarning("InputState: key event with unknown key code ", k, " ignored");
    return;
  }
  Enqueue({RawKind::Key, k, down, TouchPhase::Began, Vector2(0.0f)});
}

void InputState::TouchEvent(int fingerId, TouchPhase phase, Vector2 position) {
  Enqueue({RawKind::Touch, fingerId, false, phase, position});
}

void InputState::MouseButtonEvent(int button, bool down) {
  if (button < 0 || button >= kMouseButtons) {
    Debug::LogWarning("InputState: mouse button ", button, " ignored");
    return;
  }
  State& s = S();
  Enqueue({RawKind::MouseButton, button, down, TouchPhase::Began, s.fedMousePosition});
  // A repeated left press is still queued as a button event, but must not start a second touch.
  if (button != 0 || down == s.fedLeftHeld) return;
  s.fedLeftHeld = down;
  if (mouseAsTouch)
    TouchEvent(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, s.fedMousePosition);
}

void InputState::MouseMove(Vector2 position) {
  State& s = S();
  s.fedMousePosition = position;
  if (mouseAsTouch && s.fedLeftHeld) TouchEvent(kMouseFinger, TouchPhase::Moved, position);
}

void InputState::MouseWheel(Vector2 notches) { S().fedScroll += notches; }

void InputState::Reset() {
  State& s = S();
  s.scrollDelta = s.fedScroll = Vector2(0.0f);
  s.held.reset();
  ClearFrameFlags();
  for (int b = 0; b < kMouseButtons; ++b) s.mouseHeld[b] = false;
  s.mousePosition = s.fedMousePosition = Vector2(0.0f);
  s.fedLeftHeld = false;
  s.touches.clear();
  s.queue.clear();
  s.deferred.clear();
  // The setting returns to its default too, so a different choice has to be made after the reset.
  mouseAsTouch = true;
  transitionFrame = 0;
}

void InputState::Transition(std::uint64_t frame) {
  State& s = S();
  transitionFrame = frame;
  // Last frame's flags and finger locks have to go before any event is applied, or waiting events
  // would be held back again.
  ClearFrameFlags();
  std::bitset<kKeyCodeCount> changedKeys;
  bool changedButtons[kMouseButtons] = {};
  for (const RawEvent& e : s.queue) {
    bool applied = true;
    switch (e.kind) {
      case RawKind::Key:
        applied = ApplyKey(e, changedKeys);
        break;
      case RawKind::MouseButton:
        applied = ApplyMouseButton(e, changedButtons);
        break;
      case RawKind::Touch:
        applied = ApplyTouch(e);
        break;
    }
    if (!applied) s.deferred.push_back(e);
  }
  // The waiting events become the new queue in their old order, and events fed from now on line up
  // behind them. Swapping keeps both buffers' capacity for reuse.
  std::swap(s.queue, s.deferred);
  s.deferred.clear();
  s.mousePosition = s.fedMousePosition;
  s.scrollDelta = s.fedScroll;
  // Starts a new sum; without this the same notches would be reported again next frame.
  s.fedScroll = Vector2(0.0f);
}

// The reading side.

bool Input::GetKey(KeyCode key) {
  const int k = static_cast<int>(key);
  return k > 0 && k < kKeyCodeCount && S().held[static_cast<std::size_t>(k)];
}
bool Input::GetKeyDown(KeyCode key) {
  const int k = static_cast<int>(key);
  return k > 0 && k < kKeyCodeCount && S().pressed[static_cast<std::size_t>(k)];
}
bool Input::GetKeyUp(KeyCode key) {
  const int k = static_cast<int>(key);
  return k > 0 && k < kKeyCodeCount && S().released[static_cast<std::size_t>(k)];
}
bool Input::anyKey() { return S().held.any() || S().mouseHeld[0] || S().mouseHeld[1] || S().mouseHeld[2]; }
bool Input::anyKeyDown() {
  return S().pressed.any() || S().mousePressed[0] || S().mousePressed[1] || S().mousePressed[2];
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Debug::LogError("Input::GetTouch: index ", index, " outside 0..", touchCount() - 1);
    // The default touch has finger id -1 and phase Canceled, so it does not look like an active
    // finger.
    return Touch{};
  }
  return S().touches[static_cast<std::size_t>(index)];
}

Vector2 Input::mousePosition() { return S().mousePosition; }
Vector2 Input::mouseScrollDelta() { return S().scrollDelta; }

bool Input::GetMouseButton(int button) {
  return button >= 0 && button < InputState::kMouseButtons && S().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < InputState::kMouseButtons && S().mousePressed[button];
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < InputState::kMouseButtons && S().mouseReleased[button];
}

}  // namespace hl
