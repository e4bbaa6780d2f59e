/*
 * Sends touches and mouse input to a canvas and checks which widget hears of them. Down, MoveTo,
 * Up and Tap work in screen pixels, and the Clicks counters attached to the buttons record
 * presses, releases and clicks. A press picks its target from the canvases by sort order, sibling
 * order and group settings, and that target then keeps the finger until it lifts. The tests
 * therefore check the counters after each stage, since a release without a click is a valid
 * outcome.
 */
#include <vector>

#include "UiTestScene.h"
#include "platform/core/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace hl {
namespace {

class HitTestTest : public UiTest {
 protected:
  Canvas* canvas = MakeCanvas("canvas");
};

TEST_F(HitTestTest, TapClicksTheButtonUnderTheFingerOnce) {
  Button* b = MakeButton("b", *canvas, {200, 200});
  Clicks c;
  c.Watch(*b);
  Down({200, 200});
  EXPECT_EQ(c.downs, 1);
  EXPECT_TRUE(b->IsHeld());
  EXPECT_EQ(c.clicks, 0) << "a click needs the finger to lift";
  // The finger lifts slightly away from where it came down, but still inside the button, so this
  // counts as a click.
  Up({205, 195});
  EXPECT_EQ(c.clicks, 1);
  EXPECT_EQ(c.ups, 1);
  EXPECT_FALSE(b->IsHeld());
  Tap({400, 400});  // beside it
  EXPECT_EQ(c.clicks, 1);
}

TEST_F(HitTestTest, LiftingAwayFromThePressedButtonReleasesWithoutAClick) {
  Button* b = MakeButton("b", *canvas, {200, 200});
  Button* other = MakeButton("other", *canvas, {500, 200});
  Clicks c, o;
  c.Watch(*b);
  o.Watch(*other);
  Down({200, 200});
  MoveTo({500, 200});
  Up({500, 200});
  EXPECT_EQ(c.ups, 1);
  EXPECT_EQ(c.clicks, 0);
  // The sum covers all three counters: passing over or lifting on the second button must not give
  // it a press, a release or a click.
  EXPECT_EQ(o.downs + o.ups + o.clicks, 0) << "only the pressed button hears of this finger";
}

TEST_F(HitTestTest, OverlapLaterSiblingAndHigherCanvasWin) {
  Button* under = MakeButton("under", *canvas, {200, 200});
  Button* over = MakeButton("over", *canvas, {250, 200});  // later sibling, overlapping on 200..250
  Clicks u, o;
  u.Watch(*under);
  o.Watch(*over);
  // The first button covers x 150 to 250 and the second 200 to 300, so 225 lies in both and the
  // order decides.
  Tap({225, 200});
  EXPECT_EQ(o.clicks, 1);
  EXPECT_EQ(u.clicks, 0);
  // Being first among the siblings puts it underneath, so the same tap now reaches the other
  // button.
  over->transform().SetAsFirstSibling();
  Tap({225, 200});
  EXPECT_EQ(u.clicks, 1);

  Canvas* popup = MakeCanvas("popup", 5);
  Canvas* lower = MakeCanvas("lower", -5);  // made later but sorted below
  Button* top = MakeButton("top", *popup, {225, 200});
  Button* bottom = MakeButton("bottom", *lower, {225, 200});
  Clicks t, b;
  t.Watch(*top);
  b.Watch(*bottom);
  Tap({225, 200});
  EXPECT_EQ(t.clicks, 1);
  popup->SetEnabled(false);  // a disabled canvas neither shows nor takes touches
  Tap({225, 200});
  // With the popup gone, the tap falls to the canvas in the middle and not to the one sorted at
  // -5.
  EXPECT_EQ(u.clicks, 2);
  EXPECT_EQ(b.clicks, 0);
}

TEST_F(HitTestTest, TextOnAButtonPassesThePressToTheButton) {
  Button* b = MakeButton("b", *canvas, {200, 200}, {200, 80});
  RectTransform* label = MakeRect("label", *b, {0.5f, 0.5f}, {0, 0}, {180, 60});
  label->gameObject()->AddComponent<Text>()->text = "PLAY";
  Clicks c;
  c.Watch(*b);
  // The tap lands within the label, which lies over the button as its child; the click must still
  // be reported by the parent.
  Tap({200, 200});
  EXPECT_EQ(c.clicks, 1);
}

TEST_F(HitTestTest, BlockedInactiveAndLockedButtons) {
  // The lambdas below capture nothing, so they convert to plain function pointers, and the objects
  // to change are passed in as arguments.
  struct Case {
    const char* what;
    void (*lock)(Button& front, CanvasGroup& group);
    bool backClicked;  // the button behind gets the tap
  };
  // Two outcomes are told apart. What is hidden or not a target lets the tap through to the button
  // behind; what is merely not interactable still takes the tap and does nothing with it.
  const Case cases[] = {
      {"front inactive", [](Button& f, CanvasGroup&) { f.gameObject()->SetActive(false); }, true},
      {"front disabled component",
       [](Button& f, CanvasGroup&) { f.GetComponent<Image>()->SetEnabled(false); }, true},
      {"not a raycast target",
       [](Button& f, CanvasGroup&) { f.GetComponent<Image>()->raycastTarget = false; }, true},
      {"group lets touches through", [](Button&, CanvasGroup& g) { g.blocksRaycasts = false; }, true},
      {"front not interactable swallows", [](Button& f, CanvasGroup&) { f.SetInteractable(false); }, false},
      {"group not interactable swallows", [](Button&, CanvasGroup& g) { g.interactable = false; }, false},
  };
  for (const Case& c : cases) {
    Button* back = MakeButton("back", *canvas, {300, 300});
    // The panel and the inner rectangle have no graphic and so catch nothing themselves. Both are
    // centred on (300, 300), which puts the front button, at (200, 200) inside a 400-wide parent,
    // right above the back one.
    RectTransform* panel = MakeRect("panel", *canvas, {0, 0}, {300, 300}, {400, 400});
    CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* inner = MakeRect("inner", *panel, {0.5f, 0.5f}, {0, 0}, {400, 400});
    Button* front = MakeButton("front", *inner, {200, 200});
    Clicks b, f;
    b.Watch(*back);
    f.Watch(*front);
    c.lock(*front, *group);
    Tap({300, 300});
    EXPECT_EQ(f.clicks, 0) << c.what;
    EXPECT_EQ(f.downs, 0) << c.what;
    EXPECT_EQ(b.clicks, c.backClicked ? 1 : 0) << c.what;
    // Both stacks are removed before the next case, which builds its buttons in the same place.
    Destroy(back->gameObject());
    Destroy(panel->gameObject());
    Frames(1);
  }
}

TEST_F(HitTestTest, NestedGroupsCombine) {
  RectTransform* outer = MakeRect("outer", *canvas, {0, 0}, {0, 0}, {10, 10});
  CanvasGroup* g1 = outer->gameObject()->AddComponent<CanvasGroup>();
  RectTransform* inner = MakeRect("inner", *outer, {0, 0}, {0, 0}, {10, 10});
  CanvasGroup* g2 = inner->gameObject()->AddComponent<CanvasGroup>();
  Image* image = MakeRect("img", *inner, {0, 0}, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
  g1->alpha = 0.5f;
  g2->alpha = 0.5f;
  g1->interactable = false;
  // Alphas multiply along the parents, 0.5 * 0.5 = 0.25, and one group that isn't interactable is
  // enough to lock what is below it. No frame runs in between, so the result must reflect the
  // settings at once.
  EXPECT_FLOAT_EQ(CanvasGroup::For(*image->gameObject()).alpha, 0.25f);
  EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.25f);
  EXPECT_FALSE(CanvasGroup::For(*image->gameObject()).interactable);
  // From here the inner group cuts off the outer one, so just its own alpha of 0.5 counts and the
  // lock above no longer applies.
  g2->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(CanvasGroup::For(*image->gameObject()).alpha, 0.5f);
  EXPECT_TRUE(CanvasGroup::For(*image->gameObject()).interactable);
  g2->SetEnabled(false);
  g2->ignoreParentGroups = false;
  EXPECT_FLOAT_EQ(CanvasGroup::For(*image->gameObject()).alpha, 0.5f) << "a disabled group does nothing";
}

TEST_F(HitTestTest, HitsFollowTheScalerOnAnotherScreen) {
  // The scale is 1.5 here. The first tap at 210 would hit if pixels were taken for canvas units,
  // so it tells a missing conversion apart from a correct one.
  Screen::SetSize(1920, 1080);
  Button* b = MakeButton("b", *canvas, {200, 200});  // canvas units: 150..250
  Clicks c;
  c.Watch(*b);
  Tap({210, 210});  // 140 canvas units: outside
  EXPECT_EQ(c.clicks, 0);
  Tap({360, 360});  // 240 canvas units: inside
  EXPECT_EQ(c.clicks, 1);
  EXPECT_EQ(CentreOf(*b), Vector2(300, 300));
}

TEST_F(HitTestTest, TwoFingersHoldTwoButtonsAtOnce) {
  Button* left = MakeButton("left", *canvas, {100, 100});
  Button* right = MakeButton("right", *canvas, {300, 100});
  Button* accel = MakeButton("accel", *canvas, {1100, 100});
  Clicks l, r, a;
  l.Watch(*left);
  r.Watch(*right);
  a.Watch(*accel);
  // Both touches are queued before a single frame, so two presses have to be handled within the
  // same frame.
  InputState::TouchEvent(1, TouchPhase::Began, {100, 100});
  InputState::TouchEvent(2, TouchPhase::Began, {1100, 100});
  Frames(1);
  EXPECT_TRUE(left->IsHeld());
  EXPECT_TRUE(accel->IsHeld());
  EXPECT_FALSE(right->IsHeld());
  Frames(10);  // held over many frames
  EXPECT_TRUE(left->IsHeld() && accel->IsHeld());
  Up({100, 100}, 1);
  EXPECT_FALSE(left->IsHeld());
  EXPECT_TRUE(accel->IsHeld()) << "the other finger still holds the accelerator";
  // A third finger presses another button while the second one is still down, and the fingers are
  // then lifted in a different order from the presses.
  Down({300, 100}, 3);
  EXPECT_TRUE(right->IsHeld());
  Up({1100, 100}, 2);
  Up({300, 100}, 3);
  // One press and one release each, although the fingers stayed down for many frames: holding must
  // not repeat the press.
  EXPECT_EQ(l.downs, 1);
  EXPECT_EQ(l.ups, 1);
  EXPECT_EQ(a.downs, 1);
  EXPECT_EQ(a.ups, 1);
  EXPECT_EQ(r.ups, 1);
}

TEST_F(HitTestTest, OneButtonHeldByTwoFingersStaysHeldUntilTheLastLifts) {
  Button* b = MakeButton("b", *canvas, {200, 200});
  Down({190, 200}, 1);
  Down({210, 200}, 2);
  // The button has to keep track of the fingers on it. A simple pressed flag would be cleared by
  // this first lift.
  Up({190, 200}, 1);
  EXPECT_TRUE(b->IsHeld());
  Up({210, 200}, 2);
  EXPECT_FALSE(b->IsHeld());
}

TEST_F(HitTestTest, AHeldButtonThatIsHiddenIsReleased) {
  Button* steer = MakeButton("steer", *canvas, {200, 200});
  Clicks c;
  c.Watch(*steer);
  Down({200, 200});
  steer->gameObject()->SetActive(false);  // the pause screen hides the controls
  Frames(1);
  EXPECT_EQ(c.ups, 1);
  EXPECT_FALSE(steer->IsHeld());
  // Shown again before the finger lifts, so the lift happens over a visible button and must still
  // produce neither a second release nor a click.
  steer->gameObject()->SetActive(true);
  Up({200, 200});
  EXPECT_EQ(c.ups, 1) << "released once only";
  EXPECT_EQ(c.clicks, 0);
}

TEST_F(HitTestTest, TheMouseActsAsAFinger) {
  Button* b = MakeButton("b", *canvas, {200, 200});
  Clicks c;
  c.Watch(*b);
  InputState::MouseMove({200, 200});
  InputState::MouseButtonEvent(0, true);
  // Mouse events take effect when a frame runs, so a frame is needed after the press and another
  // after the release.
  Frames(1);
  EXPECT_TRUE(b->IsHeld());
  EXPECT_TRUE(events.IsPointerOverUI(0));
  InputState::MouseButtonEvent(0, false);
  Frames(1);
  EXPECT_EQ(c.clicks, 1);
}

TEST_F(HitTestTest, StateTintAndToggle) {
  Button* b = MakeButton("b", *canvas, {200, 200});
  Image* image = b->GetComponent<Image>();
  Frames(1);
  EXPECT_EQ(image->tint, b->colors.normalColor);
  Down({200, 200});
  EXPECT_EQ(image->tint, b->colors.pressedColor);
  Up({200, 200});
  // Disabling changes the tint immediately; no frame runs before the check.
  b->SetInteractable(false);
  EXPECT_EQ(image->tint, b->colors.disabledColor);

  RectTransform* r = MakeRect("toggle", *canvas, {0, 0}, {600, 200}, {100, 100});
  // The image gives the toggle a surface for the tap to hit.
  r->gameObject()->AddComponent<Image>();
  Image* check = MakeRect("check", *r, {0.5f, 0.5f}, {0, 0}, {50, 50})->gameObject()->AddComponent<Image>();
  Toggle* toggle = r->gameObject()->AddComponentWith<Toggle>([&](Toggle& t) { t.graphic = check; });
  std::vector<bool> changes;
  toggle->onValueChanged.Add(this, [&](bool v) { changes.push_back(v); });
  Tap({600, 200});
  Tap({600, 200});
  // The first tap reports false, so the toggle starts switched on. The second turns it back on,
  // and its check mark is enabled again.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(check->enabled());
}

}  // namespace
}  // namespace hl
