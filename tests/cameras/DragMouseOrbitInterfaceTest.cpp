// The garage orbit and the interface share the screen: a drag that begins on a button (or a scrolling
// row) works that control and leaves the view alone; the same drag begun on the showroom turns it. The
// mouse drives it as finger 0, a real finger by its own id.
#include <gtest/gtest.h>

#include "cameras/DragMouseOrbit.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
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
  enum class Start { Button, Row, View };
  struct Case {
    bool mouse;
    Start start;
  };
  const Case cases[] = {{true, Start::Button},  {true, Start::Row},  {true, Start::View},
                        {false, Start::Button}, {false, Start::Row}, {false, Start::View}};
  for (const Case c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.mouse ? "mouse" : "finger") << " from "
                                      << (c.start == Start::Button ? "a button"
                                          : c.start == Start::Row  ? "a scrolling row"
                                                                   : "the view"));
    Canvas* canvas = MakeCanvas("Panel");
    Button* button = MakeButton("Play", *canvas, {200, 200}, {160, 100});
    // A level row: a scroll view whose content is a strip of pictures.
    RectTransform* row = MakeRect("Row", *canvas, {0, 0}, {640, 100}, {600, 120});
    RectTransform* strip = MakeRect("Content", *row, {0.5f, 0.5f}, {0, 0}, {1200, 120});
    strip->gameObject()->AddComponent<Image>();
    row->gameObject()->AddComponentWith<ScrollRect>([&](ScrollRect& s) {
      s.content = strip;
      s.viewport = row;
    });
    auto* orbit = GameObject::Create("Pivot")->AddComponent<DragMouseOrbit>();
    orbit->target = &GameObject::Create("Car")->transform();
    Frames(1);
    const Vector2 start = c.start == Start::Button ? CentreOf(*button)
                          : c.start == Start::Row  ? CentreOf(*row)
                                                   : Vector2{700, 500};
    Press(c.mouse, start);
    for (int i = 1; i <= 5; ++i) Drag(c.mouse, start + Vector2(30.0f * i, 0.0f));
    Release(c.mouse, start + Vector2(150.0f, 0.0f));
    if (c.start == Start::View)
      EXPECT_GT(orbit->rotationYAxis, 1.0f);
    else
      EXPECT_FLOAT_EQ(orbit->rotationYAxis, 0.0f);
    Destroy(canvas->gameObject());
    Destroy(orbit->gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace hl
