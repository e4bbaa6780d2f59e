// The garage orbit and the interface share the screen: a drag that begins on a button (or a scrolling
// row) works that control and leaves the view alone; the same drag begun on the showroom turns it. The
// mouse drives it as finger 0, a real finger by its own id.
#include <gtest/gtest.h>

#include "cameras/DragMouseOrbit.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/ui/UiTestScene.h"

namespace hl {
namespace {

class OrbitBesideTheInterface : public UiTest {
 protected:
  void Press(bool mouse, Vector2 at) {
    if (mouse) {
      InputState::MouseMove(at);
      InputState::MouseButtonEvent(0, true);
    } else {
      InputState::TouchEvent(1, TouchPhase::Began, at);
    }
    Frames(1);
  }
  void Drag(bool mouse, Vector2 to) {
    if (mouse)
      InputState::MouseMove(to);
    else
      InputState::TouchEvent(1, TouchPhase::Moved, to);
    Frames(1);
  }
  void Release(bool mouse, Vector2 at) {
    if (mouse)
      InputState::MouseButtonEvent(0, false);
    else
      InputState::TouchEvent(1, TouchPhase::Ended, at);
    Frames(1);
  }
};

TEST_F(OrbitBesideTheInterface, OnlyADragBegunOffTheInterfaceTurnsTheView) {
  struct Case {
    bool mouse;
    bool onButton;
  };
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(::testing::Message()
                 << (c.mouse ? "mouse" : "finger") << (c.onButton ? " on a button" : " on the view"));
    Canvas* canvas = MakeCanvas("Panel");
    Button* button = MakeButton("Play", *canvas, {200, 200}, {160, 100});
    auto* orbit = GameObject::Create("Pivot")->AddComponent<DragMouseOrbit>();
    orbit->target = &GameObject::Create("Car")->transform();
    Frames(1);
    const Vector2 start = c.onButton ? CentreOf(*button) : Vector2{700, 500};
    Press(c.mouse, start);
    for (int i = 1; i <= 5; ++i) Drag(c.mouse, start + Vector2(30.0f * i, 0.0f));
    Release(c.mouse, start + Vector2(150.0f, 0.0f));
    if (c.onButton)
      EXPECT_FLOAT_EQ(orbit->rotationYAxis, 0.0f);
    else
      EXPECT_GT(orbit->rotationYAxis, 1.0f);
    Destroy(canvas->gameObject());
    Destroy(orbit->gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace hl
