/*
 * Tests routines, which a component starts and which pause at each wait until a later frame. One
 * component logs a word and the frame number at the stages it reaches, and the tests run a set
 * number of frames and compare the log. They cover scaled and real waits, nesting, and the ways a
 * routine ends: by finishing, by being stopped, or with its owner.
 */
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace hl {
namespace {

class Sequencer : public Component {
 public:
  std::vector<std::string> log;
  std::vector<std::uint64_t> frames;
  void Mark(const std::string& s) {
    log.push_back(s);
    frames.push_back(Time::frameCount());
  }
  Routine Scaled(float s) {
    Mark("begin");
    co_await Wait(s);
    Mark("end");
  }
  Routine Real(float s) {
    co_await WaitReal(s);
    Mark("real");
  }
  Routine Inner() {
    Mark("inner-begin");
    co_await Wait(0.1f);
    Mark("inner-end");
  }
  Routine Outer() {
    Mark("outer-begin");
    co_await Inner();
    Mark("outer-mid");
    co_await Inner();
    Mark("outer-end");
  }
  Routine Forever() {
    for (;;) {
      co_await NextFrame();
      Mark("tick");
    }
  }
  Routine StopsItself() {
    co_await NextFrame();
    Mark("before-stop");
    // The routine stops itself while it is running, so it must end at the next wait and never
    // reach the last entry.
    StopAllCoroutines();
    co_await NextFrame();
    Mark("after-stop");
  }
};

class RoutineTest : public EngineTest {
 protected:
  GameObject* go = GameObject::Create("s");
  Sequencer* seq = go->AddComponent<Sequencer>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesWhenScaledTimeIsUp) {
  seq->StartCoroutine(seq->Scaled(1.0f));
  EXPECT_EQ(seq->log, (std::vector<std::string>{"begin"}));
  // Nine frames make up 0.9 of the one second wait; the tenth completes it, and the routine
  // resumes within that same frame.
  Frames(9, 0.1f);
  EXPECT_EQ(seq->log.size(), 1u);
  Frames(1, 0.1f);
  EXPECT_EQ(seq->log, (std::vector<std::string>{"begin", "end"}));
  EXPECT_EQ(seq->frames.back(), 10u);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
  seq->StartCoroutine(seq->Scaled(0.5f));
  seq->StartCoroutine(seq->Real(0.5f));
  Time::SetTimeScale(0.0f);
  Frames(30, 0.1f);
  EXPECT_EQ(seq->log, (std::vector<std::string>{"begin", "real"}));
  Time::SetTimeScale(0.5f);
  // At half speed a frame of 0.1 adds 0.05 scaled seconds, so nine give 0.45 and the tenth reaches
  // the 0.5 that the wait needs.
  Frames(9, 0.1f);
  EXPECT_EQ(seq->log.size(), 2u);
  Frames(1, 0.1f);
  EXPECT_EQ(seq->log.back(), "end");
}

TEST_F(RoutineTest, ZeroWaitAndNextFrameResumeInTheNextFrame) {
  seq->StartCoroutine(seq->Scaled(0.0f));
  seq->StartCoroutine(seq->Forever());
  Frames(1);
  EXPECT_EQ(seq->log, (std::vector<std::string>{"begin", "end", "tick"}));
  Frames(3);
  // The three entries of the first frame are followed by one tick in each of the three later
  // frames.
  EXPECT_EQ(seq->log.size(), 6u);
}

TEST_F(RoutineTest, NestedRoutinesRunInOrder) {
  seq->StartCoroutine(seq->Outer());
  Frames(20, 0.05f);
  EXPECT_EQ(seq->log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-mid",
                                                "inner-begin", "inner-end", "outer-end"}));
  EXPECT_EQ(engine.Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, StopByHandleAndInsideItself) {
  RoutineHandle h = seq->StartCoroutine(seq->Forever());
  Frames(2);
  seq->StopCoroutine(h);
  EXPECT_FALSE(engine.Routines().IsRunning(h));
  Frames(2);
  EXPECT_EQ(seq->log.size(), 2u);
  seq->log.clear();
  seq->StartCoroutine(seq->StopsItself());
  Frames(5);
  EXPECT_EQ(seq->log, (std::vector<std::string>{"before-stop"}));
}

TEST_F(RoutineTest, StopWithTheirOwner) {
  seq->StartCoroutine(seq->Outer());
  seq->StartCoroutine(seq->Forever());
  go->SetActive(false);  // deactivating the object ends them
  EXPECT_EQ(engine.Routines().RunningCount(), 0);
  // Reactivating does not revive the two ended routines; the count of 1 further down is the one
  // started next.
  go->SetActive(true);
  seq->StartCoroutine(seq->Forever());
  seq->SetEnabled(false);  // disabling only the component keeps them running
  Frames(1);
  EXPECT_EQ(engine.Routines().RunningCount(), 1);
  Destroy(go);
  Frames(1);
  EXPECT_EQ(engine.Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  go->SetActive(false);
  RoutineHandle h = seq->StartCoroutine(seq->Forever());
  // A refused start gives back an unset handle, which the caller can test.
  EXPECT_FALSE(h.IsSet());
  EXPECT_EQ(engine.Routines().RunningCount(), 0);
}

}  // namespace
}  // namespace hl
