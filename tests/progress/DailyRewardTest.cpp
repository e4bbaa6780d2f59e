/*
 * Drives the daily reward calendar through its states (claimable, video offer, waiting) with a
 * clock and a video the tests control. A test builds the panel, claims a day, moves the time and
 * then reads buttons, payments, events and saved data. The state lives in two places that must
 * agree: a JSON file with the day reached and the countdown's end, and a Prefs entry that is 1
 * while the video offer stands and 0 otherwise. Both outlast the panel, which is how a restart is
 * imitated.
 */
#include <filesystem>

#include "platform/storage/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/DailyReward.h"
#include "support/TimedRewardsFixture.h"

namespace hl {
namespace {

constexpr int kDays = 7;

class DailyRewardTest : public TimedRewardsTest {
 protected:
  // Calendar sets these two anew on each call, so after a second call they belong to the newer
  // calendar.
  GameObject* alert = nullptr;
  GameObject* garage = nullptr;

  // The calendar's panel as the menu has it, enabled and past its set-up.
  DailyReward* Calendar() {
    GameObject* panel = GameObject::Create("DailyRewardPanel");
    // The panel stays inactive until all fields are filled, so the calendar is not enabled with
    // half its references missing.
    panel->SetActive(false);
    auto* daily = panel->AddComponent<DailyReward>();
    daily->DailyRewardPanal = panel;
    daily->Timertxt = GameObject::Create("Timer", &panel->transform())->AddComponent<Text>();
    alert = daily->AlertImg = GameObject::Create("Alert");
    garage = daily->CarsGarage = GameObject::Create("Garage");
    for (int d = 0; d < kDays; ++d) {
      GameObject* day = GameObject::Create("Day" + std::to_string(d + 1), &panel->transform());
      GameObject* face = GameObject::Create("Face", &day->transform());
      face->SetActive(false);
      DR_Button button;
      button.Button = day->AddComponent<CanvasGroup>();
      button.ClaimText = GameObject::Create("Claim", &face->transform())->AddComponent<Text>();
      button.VideoIcon = GameObject::Create("Video", &face->transform())->AddComponent<Image>();
      daily->rewardBtns.push_back(button);
      // Amounts follow the index from zero: index 1, which is day 2, pays 200 silver and 1 gold.
      daily->rewards.push_back({100 * (d + 1), d});
    }
    daily->GM = &global;
    daily->Ads = &video;
    panel->SetActive(true);
    Run(0.3f);
    return daily;
  }
  static std::string File() { return testing::ReadAll(DailyReward::SavePath()); }
  // The fallback of -1 tells an entry that was never written from a stored 0.
  static int Claimed() { return Prefs::GetInt(DailyReward::kClaimedKey, -1); }
  static std::string Caption(const DailyReward& d, int day) {
    return d.rewardBtns[static_cast<std::size_t>(day)].ClaimText->text;
  }
  static const CanvasGroup& Group(const DailyReward& d, int day) {
    return *d.rewardBtns[static_cast<std::size_t>(day)].Button;
  }
  static bool VideoShown(const DailyReward& d, int day) {
    return d.rewardBtns[static_cast<std::size_t>(day)].VideoIcon->gameObject()->activeSelf();
  }
  // Which days take touches.
  static std::vector<int> Touchable(const DailyReward& d) {
    std::vector<int> days;
    for (int i = 0; i < kDays; ++i)
      if (Group(d, i).interactable && Group(d, i).blocksRaycasts) days.push_back(i);
    return days;
  }
};

TEST_F(DailyRewardTest, TheFirstRunMakesTheFirstDayClaimable) {
  DailyReward* daily = Calendar();
  EXPECT_EQ(File(), R"({"last_RewardTime":"","rewardCollected":0})");
  EXPECT_EQ(Claimed(), 0);
  EXPECT_EQ(Caption(*daily, 0), "CLAIM");
  EXPECT_FALSE(VideoShown(*daily, 0));
  EXPECT_FLOAT_EQ(Group(*daily, 0).alpha, 1.0f);
  EXPECT_FLOAT_EQ(Group(*daily, 1).alpha, 0.3f);
  EXPECT_EQ(Touchable(*daily), std::vector<int>{0});
  EXPECT_TRUE(alert->activeSelf());
  EXPECT_FALSE(garage->activeSelf());
  EXPECT_TRUE(daily->gameObject()->activeSelf()) << "a claimable day keeps the calendar up";
  Run(0.6f);
  EXPECT_NEAR(daily->rewardBtns[0].Button->transform().localScale().x, 1.05f, 1e-4f);
}

// Claimable -> Video offer -> Waiting -> Claimable, with what each step pays and records.
TEST_F(DailyRewardTest, AClaimThenTheVideoOfferThenTheWaitBackToClaimable) {
  DailyReward* daily = Calendar();
  const int silver = global.playerData.TotalSilver, gold = global.playerData.TotalGold;

  daily->ClaimReward(0);
  EXPECT_EQ(global.playerData.TotalSilver, silver + 100) << "day 1 pays";
  // Despite its name, last_RewardTime holds the end of the countdown, 24 hours after the claim.
  // rewardCollected is the index of the next day, so 1 stands for day 2.
  EXPECT_EQ(File(), R"({"last_RewardTime":"2026-12-24 10:00:00","rewardCollected":1})");
  EXPECT_EQ(Claimed(), 1);
  EXPECT_EQ(Caption(*daily, 0), "CLAIMED");
  EXPECT_FLOAT_EQ(Group(*daily, 0).alpha, 0.6f);
  EXPECT_EQ(Caption(*daily, 1), "WATCH VIDEO");
  EXPECT_TRUE(VideoShown(*daily, 1));
  EXPECT_EQ(Touchable(*daily), std::vector<int>{1});
  EXPECT_EQ(Events().back(), "RA_DR_D_1");
  Later(1);
  EXPECT_EQ(daily->Timertxt->text.substr(0, 5), "23:59");

  daily->ClaimReward(1);  // the offer asks for a video; nothing is paid before it is watched
  EXPECT_EQ(video.shown, std::vector<int>{0});
  EXPECT_EQ(global.playerData.TotalSilver, silver + 100);
  // With the second spent above, this makes exactly one hour since the claim. Watching the video
  // starts a fresh 24 hours, which moves the end from 10:00 to 11:00 instead of keeping the rest
  // of the old countdown.
  clock.Advance(3600 - 1);
  video.Earn();
  EXPECT_EQ(global.playerData.TotalSilver, silver + 300) << "day 2 pays";
  EXPECT_EQ(global.playerData.TotalGold, gold + 1);
  EXPECT_EQ(File(), R"({"last_RewardTime":"2026-12-24 11:00:00","rewardCollected":2})");
  EXPECT_EQ(Claimed(), 0);
  EXPECT_EQ(Events().back(), "RA_DR_RA_D_2");
  EXPECT_TRUE(Touchable(*daily).empty()) << "waiting: no day can be pressed";
  EXPECT_FALSE(alert->activeSelf());
  // The offer was used up by the first video, so a second reward without a new request must pay
  // nothing.
  video.Earn();
  EXPECT_EQ(global.playerData.TotalSilver, silver + 300) << "one video, one day";

  Later(25 * 3600);
  EXPECT_EQ(Caption(*daily, 2), "CLAIM");
  EXPECT_EQ(Touchable(*daily), std::vector<int>{2});
  EXPECT_TRUE(alert->activeSelf());
  EXPECT_FALSE(daily->isTimerStart);
}

TEST_F(DailyRewardTest, TheOfferEndsWithTheCountdownAndTheNextDayIsClaimable) {
  DailyReward* daily = Calendar();
  daily->ClaimReward(0);
  daily->gameObject()->SetActive(true);
  // One second past the 24 hours. The offer lapses but the day is not lost: day 2 becomes an
  // ordinary claim without a video.
  Later(24 * 3600 + 1);
  EXPECT_EQ(Claimed(), 0);
  EXPECT_EQ(Caption(*daily, 1), "CLAIM");
  EXPECT_FALSE(VideoShown(*daily, 1));
}

TEST_F(DailyRewardTest, AfterTheLastDayTheCalendarStartsOver) {
  // The countdown ended in the past and index 6 is the seventh day, so the last day is claimable
  // at once.
  testing::WriteRaw(DailyReward::SavePath(),
                    R"({"last_RewardTime":"2026-12-22 09:00:00","rewardCollected":6})");
  DailyReward* daily = Calendar();
  ASSERT_EQ(Caption(*daily, 6), "CLAIM");
  const int silver = global.playerData.TotalSilver;
  daily->ClaimReward(6);
  EXPECT_EQ(global.playerData.TotalSilver, silver + 700);
  EXPECT_EQ(daily->_data.rewardCollected, 0);
  // The event carries the index after the claim, which has wrapped from 6 to 0; claiming day 1
  // gives 1 in the same way.
  EXPECT_EQ(Events().back(), "RA_DR_D_0");
  EXPECT_EQ(Caption(*daily, 6), "CLAIMED");
  EXPECT_EQ(Caption(*daily, 0), "WATCH VIDEO");
}

// The day reached and the countdown live in the file: a new run picks them up where the last one stopped.
TEST_F(DailyRewardTest, TheCalendarSurvivesARestart) {
  DailyReward* first = Calendar();
  first->ClaimReward(0);
  // The first calendar has to be gone before the next is built, and the frame lets the destruction
  // take effect. The clock then moves while no calendar exists, like time passing with the game
  // closed.
  Destroy(first->gameObject());
  Frames(1);

  clock.Advance(3600);
  DailyReward* second = Calendar();
  EXPECT_FALSE(second->gameObject()->activeSelf()) << "nothing to claim: the calendar steps aside";
  EXPECT_TRUE(garage->activeSelf());
  EXPECT_TRUE(alert->activeSelf()) << "the video offer is there to be taken";
  EXPECT_EQ(Caption(*second, 1), "WATCH VIDEO");

  // That makes 25 hours since the claim, so the offer has lapsed and day 2 can be claimed
  // directly.
  clock.Advance(24 * 3600);
  DailyReward* third = Calendar();
  EXPECT_TRUE(third->gameObject()->activeSelf());
  EXPECT_EQ(Caption(*third, 1), "CLAIM");
}

// A damaged file is kept aside and the calendar starts at its first day; a countdown end that cannot be
// read, or lies days ahead, starts a fresh countdown instead of breaking the calendar or locking it away.
TEST_F(DailyRewardTest, DamagedSavesRecoverWithoutLosingTheCalendar) {
  struct Case {
    const char* file;
    bool claimable;
    const char* endAfter;
    int day;
  };
  // Day and countdown are judged separately. An unreadable or far-off end is replaced by now plus
  // 24 hours and the day is kept, as with day 3; a day of 40, outside the seven, goes back to 0
  // while its past end stays.
  const Case cases[] = {
      {"not json", true, "", 0},
      {R"({"last_RewardTime":"24.12.2026 10:00","rewardCollected":3})", false, "2026-12-24 10:00:00", 3},
      {R"({"last_RewardTime":"2027-03-01 10:00:00","rewardCollected":2})", false, "2026-12-24 10:00:00", 2},
      {R"({"last_RewardTime":"2026-12-22 09:00:00","rewardCollected":40})", true, "2026-12-22 09:00:00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testing::WriteRaw(DailyReward::SavePath(), c.file);
    // This entry is stored apart from the file and outlives each calendar, so it is reset to keep
    // a case from starting in the video offer.
    Prefs::SetInt(DailyReward::kClaimedKey, 0);
    DailyReward* daily = Calendar();
    EXPECT_EQ(daily->_data.rewardCollected, c.day);
    EXPECT_EQ(daily->_data.last_RewardTime, c.endAfter);
    EXPECT_EQ(Touchable(*daily).empty(), !c.claimable);
    // Whatever was repaired must be readable on the next start, or empty as on a first run.
    EXPECT_TRUE(DateTime::Parse(daily->_data.last_RewardTime) || daily->_data.last_RewardTime.empty());
    Destroy(daily->gameObject());
    Frames(1);
  }
  EXPECT_TRUE(std::filesystem::exists(DailyReward::SavePath() + ".bad")) << "the damaged file is kept";
}

}  // namespace
}  // namespace hl
