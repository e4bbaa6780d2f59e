/*
 * Drives a free-reward button from ready, through a watched video and its payment, into the
 * cool-down and back to ready. The fixture supplies the profile, the video source and a clock the
 * tests can set and advance, so half an hour passes at once. A helper builds a wired button around
 * a chosen end time and lets it look at that time; the tests then read back balances, logged
 * events and the countdown text.
 */
#include "platform/core/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/FreeRewardTimer.h"
#include "support/TimedRewardsFixture.h"

namespace hl {
namespace {

class FreeRewardTimerTest : public TimedRewardsTest {
 protected:
  // The object stays inactive until its references are set, so the component is first enabled
  // fully wired. Inside this class the method hides the type of the same name, hence the qualified
  // hl::Button.
  FreeRewardTimer* Button(const std::string& end = RewardTimer::kLongAgo) {
    GameObject* go = GameObject::Create("FreeReward");
    go->SetActive(false);
    auto* reward = go->AddComponent<FreeRewardTimer>();
    reward->FreeRewardButton = go->AddComponent<hl::Button>();
    reward->Timertxt = GameObject::Create("Timer", &go->transform())->AddComponent<Text>();
    reward->timer_key = end;
    reward->timerAmount = 30.0f;
    reward->rewardAmount = 12;
    reward->GM = &global;
    reward->Ads = &video;
    go->SetActive(true);
    Run(1.1f);
    return reward;
  }
};

TEST_F(FreeRewardTimerTest, AnEarnedVideoPaysItsAmountAndCoolsTheButtonDown) {
  struct Case {
    WatchVideoReward type;
    int gold, silver;
    const char* event;
  };
  const int gold0 = global.playerData.TotalGold, silver0 = global.playerData.TotalSilver;
  for (const Case& c :
       {Case{WatchVideoReward::gold, 12, 0, "RA_FG_2"}, Case{WatchVideoReward::ModPart, 0, 12, "RA_FG_3"}}) {
    SCOPED_TRACE(c.event);
    global.playerData.TotalGold = gold0;
    global.playerData.TotalSilver = silver0;
    // The event log runs on across the cases, so the check below is on its growth, not its size.
    const std::size_t logged = Events().size();
    FreeRewardTimer* reward = Button();
    reward->rewardType = c.type;
    ASSERT_TRUE(reward->FreeRewardButton->interactable());
    EXPECT_EQ(reward->Timertxt->text, "");
    reward->WatchAdForReward();
    EXPECT_EQ(video.rewardType, 1);
    video.Earn();
    video.Earn();  // a second notification is not this button's
    // After two notifications the gold case must show 12 more, not 24.
    EXPECT_EQ(global.playerData.TotalGold, gold0 + c.gold);
    EXPECT_EQ(global.playerData.TotalSilver, silver0 + c.silver);
    ASSERT_EQ(Events().size(), logged + 1);
    EXPECT_EQ(Events().back(), c.event);
    EXPECT_FALSE(reward->FreeRewardButton->interactable());
    Later(60);
    EXPECT_EQ(reward->Timertxt->text, "00:29:00");
    // Together with the minute above this is 1801 seconds, one past the 1800 of the 30-minute
    // countdown.
    Later(29 * 60 + 1);
    EXPECT_TRUE(reward->FreeRewardButton->interactable()) << "the cool-down is over";
    EXPECT_EQ(reward->Timertxt->text, "");
    reward->gameObject()->SetActive(false);
    clock.Set(At(10));
  }
}

TEST_F(FreeRewardTimerTest, WithoutAVideoTheButtonSubscribesNothing) {
  video.loaded = false;
  FreeRewardTimer* reward = Button();
  reward->WatchAdForReward();
  EXPECT_TRUE(video.shown.empty());
  // A handler left behind would pay this button for a video that was started elsewhere.
  EXPECT_FALSE(video.success.HasHandlers());
}

TEST_F(FreeRewardTimerTest, ARunningCountdownKeepsTheButtonOffWhenShownAgain) {
  // The clock starts at 10:00, so 20 minutes are left, which fits within the 30-minute length and
  // is accepted as it stands.
  FreeRewardTimer* reward = Button("2026-12-23 10:20:00");
  EXPECT_FALSE(reward->FreeRewardButton->interactable());
  EXPECT_TRUE(reward->isTimerStart);
}

// A damaged end time, or one further ahead than the countdown is long (the clock was set forward and back),
// starts the countdown again from now: never broken, never locked for days.
TEST_F(FreeRewardTimerTest, AnEndTimeThatCannotBeTrustedRestartsTheCountdown) {
  // The last entry is well formed but 13 days ahead, while the countdown lasts 30 minutes; it must
  // be refused for its distance, not its layout.
  for (const char* end : {"", "23/12/2026 10:20:00", "2026-12-23 25:00:00", "2027-01-05 10:00:00"}) {
    SCOPED_TRACE(end);
    Debug::ClearDiagnostics();
    FreeRewardTimer* reward = Button(end);
    EXPECT_FALSE(reward->FreeRewardButton->interactable());
    EXPECT_EQ(reward->timer_key, "2026-12-23 10:30:00");
    EXPECT_TRUE(testing::DiagnosticsMention("starts again from now"));
    Later(30 * 60 + 1);
    EXPECT_TRUE(reward->FreeRewardButton->interactable());
    reward->gameObject()->SetActive(false);
    clock.Set(At(10));
  }
}

}  // namespace
}  // namespace hl
