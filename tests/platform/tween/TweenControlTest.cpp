/*
 * Checks what happens to tweens around their plain motion: loops, callbacks, pausing, killing, and
 * targets that go away. Each test starts tweens through the static Tweens calls, advances them
 * with Run, which steps the engine in fixed frames, and compares positions with values worked out
 * by hand. Tweens move only when a frame runs, so the order of creation, kills and Run calls
 * decides the outcome. The last test leaves the tween system out altogether.
 */
#include <string>
#include <vector>

#include "TweenTestFixture.h"
#include "platform/ui/Image.h"

namespace hl {
namespace {

TEST_F(TweenTest, LoopTypes) {
  // Position x is expected after running for the time in at. At 1.25 s the second cycle is a
  // quarter done: Restart gives 1, Yoyo comes back from 4 to 3. Incremental adds 4 for each
  // finished cycle, so 2.75 s gives 8 + 3 = 11.
  struct Case {
    LoopType type;
    float at, x;
  };
  // One cycle of 1 s from 0 to 4, three cycles in all.
  const Case cases[] = {
      {LoopType::Restart, 1.25f, 1.0f},    {LoopType::Restart, 2.5f, 2.0f},
      {LoopType::Yoyo, 1.25f, 3.0f},       {LoopType::Yoyo, 2.25f, 1.0f},
      {LoopType::Incremental, 1.5f, 6.0f}, {LoopType::Incremental, 2.75f, 11.0f},
  };
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create("looped");
    Tweens::LocalMove(o->transform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type);
    Run(c.at);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, c.x) << static_cast<int>(c.type) << " at " << c.at;
    // The objects stay in the scene, so the old tween would otherwise keep running during the next
    // case.
    Tweens::KillAll();
  }
}

TEST_F(TweenTest, LoopedTweenCompletesOnceAfterItsLastCycleAndReportsEachCycle) {
  int steps = 0, completions = 0;
  Tweens::Scale(t, {1.2f, 1.2f, 1.2f}, 0.25f)
      .SetEase(Ease::Linear)
      .SetLoops(20, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completions; });
  // Twenty cycles of 0.25 s last 5 s, so the final cycle is still running at 4.75 s. The next run
  // goes past the end by a margin, because steps of 0.05 are not exact in binary.
  Run(4.75f, 0.05f);
  EXPECT_EQ(completions, 0);
  Run(0.5f, 0.05f);
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(t.localScale().x, 1.0f, 1e-5f) << "an even number of yoyo cycles ends where it began";
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
  bool completed = false;
  Tweens::LocalMove(t, {2, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
    completed = true;
  });
  // Ten full cycles and half of the eleventh: half of 2 is the 1 expected below.
  Run(10.5f);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, CompletionsInOneFrameFollowCreationOrderAndUpdateComesFirst) {
  std::vector<std::string> log;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Tweens::Move(b->transform(), {1, 0, 0}, 0.5f).OnComplete([&] { log.push_back("b done"); });
  Tweens::Move(a->transform(), {1, 0, 0}, 0.4f).OnUpdate([&] { log.push_back("a update"); }).OnComplete([&] {
    log.push_back("a done");
  });
  Run(0.5f);
  // The first frame, at 0.25 s, only updates a. In the second, at 0.5 s, both end: b reports first
  // because it was made first, although a was due at 0.4 s.
  EXPECT_EQ(log, (std::vector<std::string>{"a update", "b done", "a update", "a done"}));
}

TEST_F(TweenTest, ChainedTweenFromOnCompleteStartsNextFrame) {
  // A pop-up: grow over 0.25 s, then shrink after 0.5 s.
  t.SetLocalScale(Vector3(0));
  Tweens::Scale(t, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([this] {
    Tweens::Scale(t, 0.0f, 0.25f).SetEase(Ease::Linear).SetDelay(0.5f);
  });
  Run(0.25f);
  EXPECT_EQ(t.localScale().x, 1.0f);
  Run(0.5f);
  // Two frames have just used up the delay of 0.5 s. Had the new tween also been advanced in the
  // frame that made it, it would be at 0.75 s and already down to 0.
  EXPECT_EQ(t.localScale().x, 1.0f);
  // A half-size step lands in the middle of the shrink, where the scale is 0.5.
  Run(0.125f, 0.125f);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
  Run(0.25f);
  EXPECT_EQ(t.localScale().x, 0.0f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  GameObject* menu = GameObject::Create("menu");
  Tweens::LocalMove(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on real time, its delay included.
  Tweens::LocalMove(menu->transform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true).SetDelay(0.25f);
  Run(0.25f);
  Time::SetTimeScale(0.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(menu->transform().localPosition().x, 2.0f) << "real-time delay and run go on while paused";
  Time::SetTimeScale(0.5f);
  // Half a second at half speed is 0.25 s of game time, which takes x from 1 to 2.
  Run(0.5f);
  EXPECT_FLOAT_EQ(t.localPosition().x, 2.0f);
}

TEST_F(TweenTest, KillByHandleStopsOrCompletes) {
  GameObject* other = GameObject::Create("other");
  int completions = 0;
  TweenHandle stop =
      Tweens::LocalMove(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  TweenHandle finish =
      Tweens::LocalMove(other->transform(), {4, 0, 0}, 1.0f).SetLoops(3, LoopType::Yoyo).OnComplete([&] {
        ++completions;
      });
  Run(0.5f);
  // A plain Kill leaves the object where it is, at 2, and skips OnComplete; the kill with true
  // below jumps to the end and calls it.
  stop.Kill();
  Tweens::Kill(finish, true);
  EXPECT_FALSE(stop.IsActive());
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(t.localPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 4.0f) << "three yoyo cycles end at the far end";
  Run(1.0f);
  EXPECT_FLOAT_EQ(t.localPosition().x, 2.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillTargetTakesEveryTweenOfThatTargetOnly) {
  GameObject* other = GameObject::Create("other");
  Image* image = other->AddComponent<Image>();
  Tweens::LocalMove(t, {4, 0, 0}, 1.0f);
  Tweens::Scale(t, 2.0f, 1.0f);
  Tweens::LocalMove(other->transform(), {4, 0, 0}, 1.0f);
  Tweens::Fill(*image, 0.0f, 1.0f);
  // This tween has no object to be found by, so its id is the handle for killing it later.
  Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetId(42);
  EXPECT_TRUE(Tweens::IsTweening(t));
  EXPECT_EQ(Tweens::KillTarget(t), 2);
  EXPECT_FALSE(Tweens::IsTweening(t));
  // The transform and the image sit on one object but are separate targets, so each is killed on
  // its own.
  EXPECT_TRUE(Tweens::IsTweening(other->transform()));
  EXPECT_TRUE(Tweens::IsTweening(*image));
  EXPECT_EQ(Tweens::KillTarget(*image, true), 1);
  EXPECT_EQ(image->fillAmount(), 0.0f);
  EXPECT_EQ(Tweens::KillById(42), 1);
  // What remains is the move of the other object.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Run(1.0f);
  EXPECT_EQ(t.localPosition(), Vector3(0));
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
  bool completed = false;
  Tweens::Move(t, {4, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
  GameObject* owner = GameObject::Create("owner");
  int calls = 0;
  // A value tween drives a function, not an object; SetTarget ties its life to owner.
  Tweens::Value(0.0f, 1.0f, 1.0f, [&](float) { ++calls; }).SetTarget(owner);
  Run(0.25f);
  Destroy(go);
  Destroy(owner);
  Run(0.25f);  // destruction happens at the end of this frame
  // Counted after the frame that destroys the owner, since the function may still be called during
  // that frame.
  const int callsBefore = calls;
  Run(1.0f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(calls, callsBefore);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, StaleHandlesMatchNothingEvenWhenTheSlotIsReused) {
  TweenHandle old = Tweens::LocalMove(t, {1, 0, 0}, 0.25f);
  Run(0.5f);
  EXPECT_FALSE(old.IsActive());
  GameObject* other = GameObject::Create("other");
  TweenHandle fresh = Tweens::LocalMove(other->transform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
  EXPECT_EQ(fresh.slotIndex(), old.slotIndex()) << "the pool reuses the slot";
  // These calls go to a finished tween whose slot now belongs to fresh. If they got through, the
  // delay of 5 s would hold x at 0 below, so a handle has to be told apart by more than its slot.
  old.SetDelay(5.0f).SetLoops(-1);
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
  Run(0.5f);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 2.0f);
  EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenTest, CallbacksMayKillTweensAndMakeNewOnes) {
  GameObject* other = GameObject::Create("other");
  TweenHandle victim = Tweens::LocalMove(other->transform(), {4, 0, 0}, 1.0f);
  int made = 0;
  // Declared ahead and captured by reference, so the callback sees the handle assigned on the next
  // line once a frame runs it.
  TweenHandle self;
  self = Tweens::Value(0.0f, 1.0f, 1.0f, [&](float) {
    // Kills another tween, itself and then adds a new one while the system is in the middle of
    // updating, so its pool has to stand changes during the pass.
    victim.Kill();
    self.Kill();
    Tweens::Value(0.0f, 1.0f, 0.5f, [&](float) { ++made; });
  });
  Run(0.25f);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_FALSE(self.IsActive());
  Run(0.25f);
  // One call means that self ran once and that the tween it made waited for the following frame.
  EXPECT_EQ(made, 1);
}

// Uses a bare Engine instead of the fixture, so no TweenSystem exists. Move then gives back an
// unset handle, on which chained setters still have to work, and the object stays put.
TEST(TweenWithoutSystem, IsLoggedAndHarmless) {
  Engine engine;
  GameObject* go = GameObject::Create("g");
  TweenHandle h = Tweens::Move(go->transform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
  EXPECT_FALSE(h.IsSet());
  EXPECT_FALSE(h.IsActive());
  engine.Frame(0.5f);
  EXPECT_EQ(go->transform().position().x, 0.0f);
}

}  // namespace
}  // namespace hl
