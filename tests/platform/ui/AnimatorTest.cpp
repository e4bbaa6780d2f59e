/*
 * Plays animation clips on a small object tree and checks the animated properties, the end events
 * and the error reports. The fixture builds a panel with a child and a grandchild, gives its
 * animator three clips and collects the names of ended clips. A test starts a clip with Play,
 * which applies the first values at once, then steps time in eighths of a second. These steps are
 * exact in binary and the fixture's keys fall on them, so many values can be compared without a
 * tolerance.
 */
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hl {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  static constexpr float kStep = 0.125f;
  // The members are initialised in this order, and the later ones use the earlier: the system
  // comes before the animator, and a parent before its children.
  AnimatorSystem& system = engine.AddSystem<AnimatorSystem>();
  GameObject* panel = GameObject::Create("Home");
  CanvasGroup* group = panel->AddComponent<CanvasGroup>();
  GameObject* body = GameObject::Create("Panel", &panel->transform());
  RectTransform* bodyRect = body->AddComponent<RectTransform>();
  GameObject* glow = GameObject::Create("Glow", &body->transform());
  Image* glowImage = glow->AddComponent<Image>();
  Animator* animator = panel->AddComponent<Animator>();
  std::vector<std::string> ended;

  void SetUp() override {
    // Track paths are relative to the animator's object, with an empty path for that object
    // itself. HomeIn lasts 0.5 s, HomeOut 0.25 s, and Pulse loops every 0.5 s.
    AnimationClip in("HomeIn");
    in.Vec2("Panel", AnimProperty::AnchoredPosition, {{0.0f, {-1280, 0}}, {0.5f, {0, 0}}})
        .Float("", AnimProperty::GroupAlpha, {{0.0f, 0.0f}, {0.25f, 1.0f}})
        .Vec3("Panel/Glow", AnimProperty::LocalScale, {{0.0f, Vector3(0)}, {0.5f, Vector3(1)}})
        .Float("Panel/Glow", AnimProperty::ImageFill, {{0.25f, 0.0f}, {0.5f, 1.0f}})
        .Active("Panel/Glow", {{0.0f, false}, {0.25f, true}});
    animator->AddClip(std::move(in));
    AnimationClip out("HomeOut");
    out.Float("", AnimProperty::GroupAlpha, {{0.0f, 1.0f}, {0.25f, 0.0f}});
    animator->AddClip(std::move(out));
    AnimationClip pulse("Pulse", true);
    pulse.Vec3("Panel", AnimProperty::LocalScale,
               {{0.0f, Vector3(1)}, {0.25f, Vector3(1.5f)}, {0.5f, Vector3(1)}});
    animator->AddClip(std::move(pulse));
    // Appends a name for each end event, so tests can check both the order and the number of ends.
    animator->onClipEnd.Add(this, [this](const std::string& name) { ended.push_back(name); });
  }
  void Step(int n) { Frames(n, kStep); }
};

TEST_F(AnimatorTest, ClipValuesOverTime) {
  ASSERT_TRUE(animator->Play("HomeIn"));
  EXPECT_EQ(bodyRect->anchoredPosition, Vector2(-1280, 0)) << "first values at once";
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(glow->activeSelf());
  // At 0.125 s the position is a quarter through its 0.5 s, -1280 * 0.75 = -960, while the alpha
  // is halfway through its shorter 0.25 s.
  Step(1);
  EXPECT_EQ(bodyRect->anchoredPosition, Vector2(-960, 0));
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FALSE(glow->activeSelf());
  Step(1);
  EXPECT_TRUE(glow->activeSelf()) << "switched on at its key";
  EXPECT_EQ(glowImage->fillAmount(), 0.0f);
  // At 0.375 s the fill track, which starts at 0.25 s, is half done, and the scale is at 0.375 /
  // 0.5 = 0.75.
  Step(1);
  EXPECT_FLOAT_EQ(glowImage->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(glow->transform().localScale().x, 0.75f);
  Step(1);
  EXPECT_EQ(bodyRect->anchoredPosition, Vector2(0, 0));
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, EndEventOncePerPlayAndLoopsNeverEnd) {
  animator->Play("HomeOut");
  // Ten steps are 1.25 s, far beyond the 0.25 s clip, so an end event that repeated after the end
  // would show up here.
  Step(10);
  EXPECT_EQ(ended, (std::vector<std::string>{"HomeOut"}));
  animator->Play("HomeOut");
  Step(1);
  animator->Play("HomeOut");  // restarted before its end: one end for the last play
  Step(10);
  EXPECT_EQ(ended.size(), 2u);
  animator->Play(AnimationHash("Pulse"));
  Step(5);  // 0.625 s: wrapped once, 0.125 s into the next cycle
  EXPECT_TRUE(animator->IsPlaying("Pulse"));
  EXPECT_FLOAT_EQ(body->transform().localScale().x, 1.25f);
  Step(100);
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(AnimatorTest, UnscaledModePlaysWhileThePauseHoldsTimeAtZero) {
  Time::SetTimeScale(0.0f);
  animator->Play("HomeIn");
  Step(2);
  EXPECT_EQ(group->alpha, 0.0f) << "scaled: frozen";
  // Switching the mode doesn't make up for the frozen frames: the next step counts as the first
  // 0.125 s, so the alpha is 0.5.
  animator->updateMode = Animator::UpdateMode::UnscaledTime;
  Step(1);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  animator->speed = 2.0f;
  // Double speed makes two steps worth 0.5 s. Added to the 0.125 s already played this passes the
  // end at 0.5 s; at normal speed it would stop at 0.375 s.
  Step(2);
  EXPECT_EQ(ended, (std::vector<std::string>{"HomeIn"}));
}

TEST_F(AnimatorTest, EndHandlerMayDisableTheAnimatorAndPlayAgainLater) {
  // The panel convention: the out-animation's end runs the queued action and switches the panel off.
  animator->onClipEnd.Add(this, [this](const std::string& name) {
    if (name == "HomeOut") animator->SetEnabled(false);
  });
  animator->Play("HomeOut");
  Step(3);
  EXPECT_FALSE(animator->enabled());
  // Play on a disabled animator is remembered: the clip waits, and the same four steps complete it
  // after enabling.
  animator->Play("HomeIn");
  Step(4);
  EXPECT_EQ(group->alpha, 0.0f) << "a disabled animator holds still";
  animator->SetEnabled(true);
  Step(4);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(ended, (std::vector<std::string>{"HomeOut", "HomeIn"}));
}

TEST_F(AnimatorTest, TimedEventsAndBadNames) {
  std::vector<float> at;
  AnimationClip clip("Timed");
  // The second event lies between the frames at 0.25 s and 0.375 s, so it must fire when time
  // passes it, not when time equals it.
  clip.AddEvent(0.0f, [&] { at.push_back(animator->time()); })
      .AddEvent(0.3f, [&] { at.push_back(animator->time()); })
      .Float("Missing/Child", AnimProperty::GroupAlpha, {{0.0f, 0.0f}, {0.5f, 1.0f}});
  animator->AddClip(std::move(clip));
  // Cleared after AddClip, so the report found below comes from Play, where the track's path is
  // resolved.
  Debug::ClearDiagnostics();
  animator->Play("Timed");
  EXPECT_FALSE(Debug::Diagnostics().empty()) << "a missing object is reported";
  // Four steps reach the last key at 0.5 s. The clip is therefore over before the unknown name is
  // tried, and the final IsPlaying check isn't confused by it.
  Step(4);
  EXPECT_EQ(at.size(), 2u);
  Debug::ClearDiagnostics();
  EXPECT_FALSE(animator->Play("Nope"));
  EXPECT_FALSE(Debug::Diagnostics().empty());
  EXPECT_FALSE(animator->IsPlaying());
}

}  // namespace
}  // namespace hl
