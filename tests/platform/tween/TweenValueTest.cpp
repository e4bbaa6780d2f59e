/*
 * Checks tween results by stepping a simulated clock and comparing the animated object with values
 * worked out by hand. The tests make a tween on the fixture's transform t or on an object of their
 * own, advance time with Frames or Run, then read the property or the values a callback collected.
 * Creating a tween changes nothing by itself, so expectations count time from the first frame
 * after creation. Linear easing is used where the number matters, since progress then equals
 * elapsed time over duration. The last test calls the easing function directly and needs no clock.
 */
#include <string>
#include <vector>

#include "TweenTestFixture.h"
#include "platform/core/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl {
namespace {

TEST_F(TweenTest, MoveFollowsTheClockFromTheNextFrame) {
  Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  EXPECT_EQ(t.position().x, 0.0f) << "nothing moves when the tween is made";
  // Ten units in one second gives 2.5 per step. The fifth entry repeats 10 to show that a frame
  // after the end doesn't push the object past its target.
  const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f, 10.0f};
  for (float x : expected) {
    Frames(1, kStep);
    EXPECT_FLOAT_EQ(t.position().x, x);
  }
  // A finished tween has to leave the active list by itself; nothing here kills it.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

class MakesTweenInUpdate : public Component {
 public:
  bool made = false;
  void Update() override {
    if (made) return;
    made = true;
    Tweens::LocalMove(transform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
  }
};

// The component creates its tween from inside the first frame's Update. Advancing the new tween in
// that same frame would give x = 1 too early; the right sequence is 0 after the first frame and 4
// * 0.25 = 1 after the second.
TEST_F(TweenTest, ATweenMadeDuringAFrameTakesItsFirstStepInTheNextFrame) {
  auto* maker = GameObject::Create("maker")->AddComponent<MakesTweenInUpdate>();
  Frames(1, kStep);
  EXPECT_EQ(maker->transform().localPosition().x, 0.0f);
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(maker->transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, EveryKindReachesHalfwayAndItsEndValue) {
  GameObject* ui = GameObject::Create("ui");
  auto* group = ui->AddComponent<CanvasGroup>();
  auto* image = ui->AddComponent<Image>();
  auto* text = ui->AddComponent<Text>();
  auto* rect = ui->AddComponent<RectTransform>();
  image->SetFillAmount(0.0f);
  text->color = Colors::White;
  // The sentinels -1 lie outside the tweened ranges, so a callback that was not called can't pass
  // as a correct value.
  float floatValue = -1.0f;
  Vector3 vectorValue(-1.0f);
  // y starts at its target of 1 and must stay there while x grows from 0, which shows that
  // components are interpolated separately.
  t.SetLocalScale({0, 1, 0});

  Tweens::Scale(t, {1, 1, 1}, 1.0f).SetEase(Ease::Linear);
  Tweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::Fill(*image, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::Fade(*text, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::AnchorPos(*rect, {200, -100}, 1.0f).SetEase(Ease::Linear);
  // The callbacks write to locals by reference, so these tweens must end before the test returns.
  // They last one second and the two runs below cover exactly that.
  Tweens::Value(2.0f, 4.0f, 1.0f, [&](float v) { floatValue = v; }).SetEase(Ease::Linear);
  Tweens::Value(Vector3(0), Vector3(2, 4, 6), 1.0f, [&](const Vector3& v) {
    vectorValue = v;
  }).SetEase(Ease::Linear);

  Run(0.5f);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(t.localScale().y, 1.0f);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(text->color.a, 0.5f);
  EXPECT_FLOAT_EQ(text->color.r, 1.0f) << "a fade leaves the colour alone";
  EXPECT_EQ(rect->anchoredPosition, Vector2(100, -50));
  EXPECT_FLOAT_EQ(floatValue, 3.0f);
  EXPECT_EQ(vectorValue, Vector3(1, 2, 3));

  Run(0.5f);
  // Most end values are compared exactly, without a tolerance: a finished tween must land on its
  // target and not on a rounded interpolation near it.
  EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  EXPECT_EQ(text->color.a, 0.0f);
  EXPECT_EQ(rect->anchoredPosition, Vector2(200, -100));
  EXPECT_EQ(floatValue, 4.0f);
  EXPECT_EQ(vectorValue, Vector3(2, 4, 6));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// No ease is set, so the default applies. OutQuad at half time is 1 - 0.5 * 0.5 = 0.75. The start
// value is 2, read when the delay ends, so the remaining 8 units give 2 + 6 = 8; a start value
// captured at creation would give 7.5.
TEST_F(TweenTest, UnspecifiedEaseIsOutQuadAndStartValueIsReadWhenTheDelayEnds) {
  Tweens::Move(t, {10, 0, 0}, 1.0f).SetDelay(0.5f);
  Run(0.25f);
  t.SetPosition({2, 0, 0});  // moved by something else while the tween waits
  Run(0.25f);
  EXPECT_FLOAT_EQ(t.position().x, 2.0f) << "the delay is not over yet";
  Run(0.5f);
  EXPECT_FLOAT_EQ(t.position().x, 2.0f + 8.0f * 0.75f) << "OutQuad at half time from the value at start";
}

// Of the 0.25 s that pass, 0.125 s are delay and the other 0.125 s must count as movement, giving
// 10 * 0.125 = 1.25. Discarding the part of a frame left over after the delay would make the tween
// late.
TEST_F(TweenTest, DelayCarriesTheRestOfItsFrame) {
  Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.125f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(t.position().x, 1.25f);
}

TEST_F(TweenTest, CountUpCallsWithRisingWholeNumbersAndEndsExactly) {
  std::vector<int> seen;
  Tweens::Count(0, 5000, 2.0f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
  GameObject* label = GameObject::Create("label");
  Text* text = label->AddComponent<Text>();
  // This one lasts 1.5 s with the default ease. After 1.0 s it is two thirds through, where
  // OutQuad gives 8/9 of 37, about 32.9, so the label can't show 37 yet.
  Tweens::CountText(*text, 0, 37, 1.5f);
  Run(1.0f, 0.02f);
  EXPECT_NE(text->text, "37");
  // The total of 2.1 s leaves a little room beyond the 2 s count, so rounding in the sum of 0.02 s
  // steps can't leave it unfinished.
  Run(1.1f, 0.02f);
  ASSERT_FALSE(seen.empty());
  // The strict comparison rejects repeats as well as steps backwards.
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
  EXPECT_EQ(seen.back(), 5000);
  EXPECT_EQ(text->text, "37");
}

// About fifty frames share four whole numbers, so the callback must fire on a change of the
// rounded value and not once a frame. The starting 3 is reported too, and the half second after
// the end adds nothing.
TEST_F(TweenTest, CountDownAndRepeatedValuesAreReportedOnce) {
  std::vector<int> seen;
  Tweens::Count(3, 0, 1.0f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
  Run(1.5f, 0.02f);
  EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(TweenTest, RotationModes) {
  GameObject* needle = GameObject::Create("needle");
  // FastBeyond360 keeps the full -430 degrees. Halfway is -215, read back as 145; at the end -430
  // reads as 290. Taking the shortest way to the same orientation would turn just -70 degrees and
  // be at -35 halfway.
  Tweens::LocalRotate(needle->transform(), {0, 0, -430}, 1.0f, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear);
  Tweens::Rotate(t, {0, 90, 0}, 1.0f).SetEase(Ease::Linear);
  GameObject* body = GameObject::Create("body");
  Tweens::Rotate(body->transform(), {0, 360, 0}, 1.0f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);

  Run(0.25f);
  EXPECT_NEAR(body->transform().eulerAngles().y, 90.0f, 1e-3f) << "whole turns are added, not skipped";
  Run(0.25f);
  EXPECT_NEAR(needle->transform().localEulerAngles().z, 360.0f - 215.0f, 1e-3f);
  EXPECT_NEAR(t.eulerAngles().y, 45.0f, 1e-3f);
  Run(0.5f);
  EXPECT_NEAR(needle->transform().localEulerAngles().z, 360.0f - 70.0f, 1e-3f);
  EXPECT_NEAR(t.eulerAngles().y, 90.0f, 1e-3f);
  // A full turn ends where it began, and its Euler angle may read as nearly 0 or nearly 360. The
  // angle between the quaternions avoids that jump.
  EXPECT_NEAR(Quat::Angle(body->transform().rotation(), Quat::identity), 0.0f, 1e-2f);
}

TEST_F(TweenTest, QuaternionAndRelativeTweens) {
  Tweens::RotateQuaternion(t, Quat::Euler(90, 0, 0), 1.0f).SetEase(Ease::Linear);
  GameObject* other = GameObject::Create("other");
  other->transform().SetLocalPosition({1, 2, 3});
  // Relative means the target is an offset from the start: x goes from 1 to 1 + 10 = 11 and passes
  // 6 halfway, while y and z have an offset of 0 and keep their values.
  Tweens::LocalMove(other->transform(), {10, 0, 0}, 1.0f).SetRelative().SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(Quat::Angle(t.rotation(), Quat::Euler(45, 0, 0)), 0.0f, 1e-2f);
  EXPECT_EQ(other->transform().localPosition(), Vector3(6, 2, 3));
  Run(0.5f);
  EXPECT_EQ(other->transform().localPosition(), Vector3(11, 2, 3));
}

TEST_F(TweenTest, LinearPathByDistanceWithWaypointCalls) {
  std::vector<int> reached;
  // The path begins at the current position, so its length is 10 + 10 = 20 units. Over 2 s that is
  // 2.5 units a step, also across the corner.
  Tweens::Path(t, {{10, 0, 0}, {10, 10, 0}}, 2.0f).SetEase(Ease::Linear).OnWaypointChange([&](int k) {
    reached.push_back(k);
  });
  const Vector3 expected[] = {{2.5f, 0, 0},  {5, 0, 0},  {7.5f, 0, 0},  {10, 0, 0},
                              {10, 2.5f, 0}, {10, 5, 0}, {10, 7.5f, 0}, {10, 10, 0}};
  for (const Vector3& p : expected) {
    Frames(1, kStep);
    EXPECT_NEAR(glm::length(t.position() - p), 0.0f, 1e-4f) << p.x << "," << p.y;
  }
  // Index 0 stands for the starting position and the given points follow from 1, so two points
  // produce three calls.
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenTest, CurvedPathPassesThroughItsPointsAndLocalPathUsesTheParent) {
  Tweens::Path(t, {{10, 10, 0}, {20, 0, 0}}, 2.0f, PathType::CatmullRom).SetEase(Ease::Linear);
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({100, 0, 0});
  GameObject* child = GameObject::Create("child", &parent->transform());
  // The point is in the parent's space: local (0, 0, 5) under a parent at x = 100 ends at world
  // (100, 0, 5).
  Tweens::LocalPath(child->transform(), {{0, 0, 5}}, 1.0f).SetEase(Ease::Linear);
  Run(1.0f);
  EXPECT_NEAR(glm::length(t.position() - Vector3(10, 10, 0)), 0.0f, 0.05f) << "symmetric curve: apex at half";
  EXPECT_NEAR(glm::length(child->transform().position() - Vector3(100, 0, 5)), 0.0f, 1e-4f);
  Run(1.0f);
  EXPECT_NEAR(glm::length(t.position() - Vector3(20, 0, 0)), 0.0f, 1e-4f);
}

TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so a curve is covered only if its value lies between Linear and
  // InOutBounce, and the values in between must have no gaps.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-3f) << "ease " << e;
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-3f) << "ease " << e;
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 2.0f), 1.0f, 1e-3f) << "clamped " << e;
  }
  struct Case {
    Ease ease;
    float t, value;
  };
  // Values that can be checked by hand, such as InOutQuad at 0.25 = 2 * 0.0625 and OutSine at one
  // third = sin(30 degrees). OutBounce touches 1 at 1 / 2.75, where its first arc ends.
  const Case cases[] = {{Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
                        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},
                        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutSine, 0.5f, 0.5f},
                        {Ease::OutSine, 1.0f / 3.0f, 0.5f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.value, 1e-4f) << static_cast<int>(c.ease);
  // Both begin at 0, so low stays there unless the curve really dips below zero.
  float peak = 0.0f, low = 0.0f;
  for (int i = 0; i <= 100; ++i) {
    peak = std::max(peak, EvaluateEase(Ease::OutBack, i / 100.0f));
    low = std::min(low, EvaluateEase(Ease::InBack, i / 100.0f));
  }
  EXPECT_GT(peak, 1.05f) << "OutBack overshoots";
  EXPECT_LT(low, -0.05f) << "InBack pulls back first";
}

}  // namespace
}  // namespace hl
