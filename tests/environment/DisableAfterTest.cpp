#include <gtest/gtest.h>

#include "TestEngine.h"
#include "environment/DisableAfter.h"
#include "platform/core/GameObject.h"

namespace hl {
namespace {

constexpr float kDt = 0.25f;  // exact in binary

class DisableAfterTest : public EngineTest {
 protected:
  DisableAfter* Make(float seconds) {
    return GameObject::Create("Popup")->AddComponentWith<DisableAfter>(
        [&](DisableAfter& d) { d.Time = seconds; });
  }
  void Steps(int n) { Frames(n, kDt); }
};

TEST_F(DisableAfterTest, GoesOffAfterItsTime) {
  DisableAfter* d = Make(1.0f);
  Steps(3);
  EXPECT_TRUE(d->gameObject()->activeSelf());
  Steps(1);
  EXPECT_FALSE(d->gameObject()->activeSelf());
}

TEST_F(DisableAfterTest, EachEnablingStartsANewCountdown) {
  DisableAfter* d = Make(1.0f);
  GameObject* go = d->gameObject();
  Steps(4);
  ASSERT_FALSE(go->activeSelf());
  Steps(8);  // a while later: a countdown kept from the first enabling would end at once
  go->SetActive(true);
  Steps(3);
  EXPECT_TRUE(go->activeSelf()) << "a fresh second, not what was left from the first";
  Steps(1);
  EXPECT_FALSE(go->activeSelf());

  // Switched off early by something else and back on: the countdown starts over, it does not carry on.
  go->SetActive(true);
  Steps(2);
  go->SetActive(false);
  go->SetActive(true);
  Steps(3);
  EXPECT_TRUE(go->activeSelf());
  Steps(1);
  EXPECT_FALSE(go->activeSelf());

  // The component alone disabled and enabled again restarts it too.
  go->SetActive(true);
  Steps(3);
  d->SetEnabled(false);
  d->SetEnabled(true);
  Steps(3);
  EXPECT_TRUE(go->activeSelf());
  Steps(1);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(DisableAfterTest, FollowsScaledTime) {
  DisableAfter* d = Make(0.5f);
  Time::SetTimeScale(0.0f);
  Steps(10);
  EXPECT_TRUE(d->gameObject()->activeSelf());
  Time::SetTimeScale(0.5f);
  Steps(3);  // 0.375 s of game time
  EXPECT_TRUE(d->gameObject()->activeSelf());
  Steps(1);
  EXPECT_FALSE(d->gameObject()->activeSelf());
}

TEST_F(DisableAfterTest, NoTimeGoesOffAtTheFirstFrame) {
  DisableAfter* d = Make(0.0f);
  EXPECT_TRUE(d->gameObject()->activeSelf());
  Steps(1);
  EXPECT_FALSE(d->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hl
