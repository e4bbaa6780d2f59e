/*
 * Gives interface tests an engine with input and UI events running, plus helpers that build
 * canvases, rectangles and buttons and work them by touch. Each gesture queues a touch event and
 * then runs a frame, so its effects can be checked as soon as the helper returns. Clicks attaches
 * to a button and counts what reaches it.
 */
#pragma once
// A small interface built by hand, with fingers driven through the input queue as a window would.
#include <string>

#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"

namespace hl {

class UiTest : public EngineTest {
 protected:
  // Members initialise in declaration order, so the input system joins the engine before the event
  // system.
  InputSystem& input = engine.AddSystem<InputSystem>();
  UIEventSystem& events = engine.AddSystem<UIEventSystem>();

  static Canvas* MakeCanvas(const std::string& name, int order = 0, float match = 0.0f) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    go->AddComponentWith<CanvasScaler>([&](CanvasScaler& s) { s.matchWidthOrHeight = match; });
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = order;
    return c;
  }
  // An element anchored at one point of its parent (canvas units), centred on `pos` from that anchor.
  static RectTransform* MakeRect(const std::string& name, Component& parent, Vector2 anchor, Vector2 pos,
                                 Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    RectTransform* r = go->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = anchor;
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return r;
  }
  static Button* MakeButton(const std::string& name, Component& parent, Vector2 pos,
                            Vector2 size = {100, 100}) {
    // Anchored at the parent's (0, 0): pos {50, 50} with the default size covers 0 to 100 on both
    // axes.
    RectTransform* r = MakeRect(name, parent, {0, 0}, pos, size);
    r->gameObject()->AddComponent<Image>();
    return r->gameObject()->AddComponent<Button>();
  }
  // The component's object must have a RectTransform, since the result is dereferenced unchecked.
  static Vector2 CentreOf(const Component& c) {
    return c.GetComponent<RectTransform>()->ScreenRect().center();
  }

  void Down(Vector2 p, int finger = 1) {
    InputState::TouchEvent(finger, TouchPhase::Began, p);
    Frames(1);
  }
  void MoveTo(Vector2 p, int finger = 1) {
    InputState::TouchEvent(finger, TouchPhase::Moved, p);
    Frames(1);
  }
  void Up(Vector2 p, int finger = 1) {
    InputState::TouchEvent(finger, TouchPhase::Ended, p);
    Frames(1);
  }
  // Takes two frames, one for the press and one for the release.
  void Tap(Vector2 p, int finger = 1) {
    Down(p, finger);
    Up(p, finger);
  }
};

// Counts a button's events.
struct Clicks {
  int clicks = 0, downs = 0, ups = 0;
  // The callbacks capture this, so the counter must stay at its address for as long as the button
  // can raise events.
  void Watch(Button& b) {
    b.onClick.Add(this, [this] { ++clicks; });
    b.onPointerDown.Add(this, [this] { ++downs; });
    b.onPointerUp.Add(this, [this] { ++ups; });
  }
};

}  // namespace hl
