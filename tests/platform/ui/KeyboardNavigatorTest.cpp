// The interface worked from the keyboard: arrows move the focus between the widgets a tap could reach,
// Return and Space press the focused one, a dialog keeps the focus inside it, and a touch puts it away.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/KeyboardNavigator.h"

namespace hl {
namespace {

class KeyboardNavigatorTest : public UiTest {
 protected:
  KeyboardNavigator& keys = engine.AddSystem<KeyboardNavigator>();
  Canvas* menu = MakeCanvas("menu");

  void Key(KeyCode key) {
    InputState::KeyEvent(key, true);
    Frames(1);
    InputState::KeyEvent(key, false);
    Frames(1);
  }
  std::vector<Selectable*> Candidates() {
    std::vector<Selectable*> out;
    keys.GetCandidates(out);
    return out;
  }
  // The bounds of the focus ring's four sides, or an empty rectangle when it is not shown.
  static Rect RingBounds() {
    GameObject* ring = GameObject::Find("KeyboardFocus");
    if (!ring) return {};
    Vector2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < ring->transform().childCount(); ++i) {
      const Rect r = ring->transform().GetChild(i)->gameObject()->GetComponent<RectTransform>()->ScreenRect();
      lo = glm::min(lo, r.min());
      hi = glm::max(hi, r.max());
    }
    return Rect::MinMax(lo, hi);
  }
};

// A menu like the home screen's: a row of three above a row of three, the middle one nearest the centre.
TEST_F(KeyboardNavigatorTest, ArrowsWalkRowsAndColumnsAndReturnPressesTheFocus) {
  Button* grid[2][3];
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      grid[row][col] = MakeButton("b", *menu, {440.0f + 200.0f * col, 400.0f - 150.0f * row}, {160, 80});
  // Up and to the right of the top row, more up than right: Up reaches it, Right does not.
  Button* corner = MakeButton("corner", *menu, {900.0f, 650.0f}, {80, 40});
  Clicks top, bottomRight;
  top.Watch(*grid[0][1]);
  bottomRight.Watch(*grid[1][2]);

  Key(KeyCode::RightArrow);  // the first key only shows where the focus is
  EXPECT_EQ(keys.focused(), grid[0][1]);
  const Rect b = grid[0][1]->GetComponent<RectTransform>()->ScreenRect();
  const float out = KeyboardNavigator::kRingGap + KeyboardNavigator::kRingThickness;
  const Rect ring = RingBounds();
  EXPECT_NEAR(ring.xMin(), b.xMin() - out, 0.01f);
  EXPECT_NEAR(ring.yMax(), b.yMax() + out, 0.01f);
  EXPECT_NEAR(ring.width, b.width + 2.0f * out, 0.01f);

  Key(KeyCode::Return);
  EXPECT_EQ(top.clicks, 1);
  EXPECT_EQ(top.downs, 1);
  EXPECT_EQ(top.ups, 1);

  struct Step {
    KeyCode key;
    Button* then;
  };
  const Step walk[] = {
      {KeyCode::RightArrow, grid[0][2]}, {KeyCode::RightArrow, grid[0][2]},  // nothing further
      {KeyCode::DownArrow, grid[1][2]},  {KeyCode::LeftArrow, grid[1][1]},
      {KeyCode::LeftArrow, grid[1][0]},  {KeyCode::UpArrow, grid[0][0]},
      {KeyCode::UpArrow, grid[0][0]},    {KeyCode::RightArrow, grid[0][1]}};
  for (const Step& s : walk) {
    Key(s.key);
    EXPECT_EQ(keys.focused(), s.then) << "after key " << static_cast<int>(s.key);
  }
  Key(KeyCode::RightArrow);
  Key(KeyCode::UpArrow);
  EXPECT_EQ(keys.focused(), corner);
  Key(KeyCode::DownArrow);
  Key(KeyCode::DownArrow);
  Key(KeyCode::Space);
  EXPECT_EQ(bottomRight.clicks, 1);
  EXPECT_EQ(top.clicks, 1);

  // A gamepad's A comes as Up and Return at once: it presses, and the focus stays.
  InputState::KeyEvent(KeyCode::UpArrow, true);
  InputState::KeyEvent(KeyCode::Return, true);
  Frames(1);
  InputState::KeyEvent(KeyCode::UpArrow, false);
  InputState::KeyEvent(KeyCode::Return, false);
  Frames(1);
  EXPECT_EQ(keys.focused(), grid[1][2]);
  EXPECT_EQ(bottomRight.clicks, 2);
}

TEST_F(KeyboardNavigatorTest, OnlyWhatATapCouldReachTakesTheFocus) {
  Button* open = MakeButton("open", *menu, {600, 300});
  Button* locked = MakeButton("locked", *menu, {800, 300});
  locked->SetInteractable(false);
  Canvas* hud = MakeCanvas("hud", 5);
  hud->keyboardNavigation = false;  // a race's controls: the arrows steer
  MakeButton("steer", *hud, {100, 100});
  EXPECT_EQ(Candidates(), std::vector<Selectable*>{open});

  // A dialog over the menu, with a backdrop that takes every touch: only its own button is in play.
  Canvas* dialog = MakeCanvas("dialog", 10);
  RectTransform* backdrop = MakeRect("backdrop", *dialog, {0, 0}, {0, 0}, {0, 0});
  backdrop->Stretch();
  backdrop->gameObject()->AddComponent<Image>();
  Button* yes = MakeButton("yes", *dialog, {640, 500});
  Frames(1);
  EXPECT_EQ(Candidates(), std::vector<Selectable*>{yes});
  Key(KeyCode::DownArrow);
  EXPECT_EQ(keys.focused(), yes);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(keys.focused(), yes) << "the menu under the dialog is out of reach";

  // The dialog closes: its button goes, and the menu's takes the focus for the player using the keys.
  dialog->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(keys.focused(), open);
  EXPECT_GT(RingBounds().width, 0.0f);
}

// A pressed button opens another screen whose buttons take touches only once its opening clip ends; a
// button that is always there (a top bar's) must not keep the focus meanwhile.
TEST_F(KeyboardNavigatorTest, ANewScreenTakesTheFocusOnceItsButtonsWork) {
  Button* corner = MakeButton("corner", *menu, {1200, 680}, {100, 60});
  Button* open = MakeButton("open", *menu, {640, 360});
  Canvas* next = MakeCanvas("next", 1);
  Button* inner = MakeButton("inner", *next, {600, 380});
  CanvasGroup* opening = next->gameObject()->AddComponent<CanvasGroup>();
  opening->interactable = false;
  next->SetEnabled(false);
  open->onClick.Add(open, [open, next] {
    open->gameObject()->SetActive(false);
    next->SetEnabled(true);
  });
  Key(KeyCode::Return);
  ASSERT_EQ(keys.focused(), open);
  Key(KeyCode::Return);
  EXPECT_EQ(keys.focused(), corner) << "for now the only button in reach";
  Frames(5);
  opening->interactable = true;  // the clip ends
  Frames(2);
  EXPECT_EQ(keys.focused(), inner);
  Frames(60);
  EXPECT_EQ(keys.focused(), inner);
}

TEST_F(KeyboardNavigatorTest, ATouchPutsTheFocusAwayAndAPressWithoutFocusOnlyShowsIt) {
  Button* play = MakeButton("play", *menu, {640, 360});
  Button* other = MakeButton("other", *menu, {200, 100});
  Clicks c;
  c.Watch(*play);
  Key(KeyCode::Return);
  EXPECT_EQ(keys.focused(), play);
  EXPECT_EQ(c.clicks, 0) << "nothing was focused, so nothing is pressed";

  Tap(CentreOf(*other));
  EXPECT_EQ(keys.focused(), nullptr);
  GameObject* ring = GameObject::Find("KeyboardFocus");
  EXPECT_TRUE(ring == nullptr || !ring->activeSelf());
  Frames(3);
  EXPECT_EQ(keys.focused(), nullptr) << "the focus stays away until the keyboard is used again";
  other->keyboardFirst = true;  // the screen's main way on wins over the middle of the screen
  Key(KeyCode::Space);
  EXPECT_EQ(keys.focused(), other);
  Key(KeyCode::RightArrow);
  EXPECT_EQ(keys.focused(), play);
  EXPECT_EQ(c.clicks, 0);
  Key(KeyCode::Space);
  EXPECT_EQ(c.clicks, 1);
}

}  // namespace
}  // namespace hl
