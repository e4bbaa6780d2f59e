/*
 * Checks how a fuel panel counts, refills and shows the units kept in the preferences. A helper
 * stores a fuel count, builds the panel and, unless told otherwise, lets it take its first look,
 * at which the long-ended countdown already adds one unit. From there the tests advance the clock,
 * finish a video or spend gold, and compare the stored count with the texts and buttons. Expected
 * counts after a first look are therefore one above the number passed in, unless the tank was
 * full.
 */
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/FuelTimer.h"
#include "support/TimedRewardsFixture.h"

namespace hl {
namespace {

class FuelTimerTest : public TimedRewardsTest {
 protected:
  // These point at the buttons of the panel built last; each call of Panel replaces them, and they
  // are null before the first.
  Button* gold = nullptr;
  Button* watch = nullptr;
  Button* cont = nullptr;

  // A fuel panel holding `fuel` units whose countdown ended long ago, enabled and past its first look.
  FuelTimer* Panel(int fuel, bool gameplay = false, bool look = true) {
    Prefs::SetInt(FuelTimer::kFuelKey, fuel);
    GameObject* go = GameObject::Create("FuelPanel");
    go->SetActive(false);
    auto* panel = go->AddComponent<FuelTimer>();
    panel->totalFuel_Text = GameObject::Create("Count", &go->transform())->AddComponent<Text>();
    panel->Timertxt = GameObject::Create("Timer", &go->transform())->AddComponent<Text>();
    gold = panel->useGold = GameObject::Create("Gold", &go->transform())->AddComponent<Button>();
    watch = panel->useWatchVideo = GameObject::Create("Video", &go->transform())->AddComponent<Button>();
    cont = panel->continueBtn = GameObject::Create("Continue", &go->transform())->AddComponent<Button>();
    panel->isGameplay = gameplay;
    panel->GM = &global;
    panel->Ads = &video;
    go->SetActive(true);
    // Skipping the look keeps the stored count exactly as given. With it, Panel(5) leaves 6 units.
    if (look) Run(1.1f);
    return panel;
  }
};

TEST_F(FuelTimerTest, TheButtonsFollowTheFuelCount) {
  struct Case {
    int fuel;
    bool gold, video, cont;
  };
  // The continue button of the race-scene panel needs fuel; the gold button only fills an empty tank.
  const Case cases[] = {
      {0, true, true, false}, {5, false, true, true}, {19, false, true, true}, {20, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuel);
    // Built with a full tank and given the tested count afterwards, so the button states can come
    // only from the UpdateFuel call below.
    FuelTimer* panel = Panel(FuelTimer::kMaxFuel, true, false);
    Prefs::SetInt(FuelTimer::kFuelKey, c.fuel);
    panel->UpdateFuel();
    EXPECT_EQ(panel->totalFuel_Text->text, std::to_string(c.fuel));
    EXPECT_EQ(gold->interactable(), c.gold);
    EXPECT_EQ(watch->interactable(), c.video);
    EXPECT_EQ(cont->interactable(), c.cont);
    panel->gameObject()->SetActive(false);
  }
}

// With no fuel the race-scene panel turns its continue button off, as the table above shows; here
// the same empty tank must leave it as it was.
TEST_F(FuelTimerTest, AMenuPanelLeavesAContinueButtonAlone) {
  FuelTimer* panel = Panel(0, false, false);
  panel->UpdateFuel();
  EXPECT_TRUE(gold->interactable());
  EXPECT_TRUE(cont->interactable()) << "only the race-scene panel drives its continue button";
}

TEST_F(FuelTimerTest, AnEndedCountdownAddsOneUnitAndTheFullTankStartsNoFurtherCountdown) {
  FuelTimer* panel = Panel(19);
  EXPECT_EQ(Prefs::GetInt(FuelTimer::kFuelKey), 20);
  EXPECT_EQ(panel->totalFuel_Text->text, "20");
  EXPECT_EQ(Events(), std::vector<std::string>{"RA_REFILL"});
  EXPECT_TRUE(panel->isTimerStart) << "the unit that filled the tank started a countdown";
  // The countdown begun by the twentieth unit runs out here. It must add nothing, log nothing and
  // start no successor, or the count would pass the maximum.
  Later(static_cast<std::int64_t>(panel->LengthSeconds()) + 1);
  EXPECT_EQ(Prefs::GetInt(FuelTimer::kFuelKey), 20);
  EXPECT_FALSE(panel->isTimerStart);
  EXPECT_EQ(Events().size(), 1u);
  EXPECT_EQ(panel->Timertxt->text, "...");
}

TEST_F(FuelTimerTest, EachEndedCountdownAddsAUnitAndTheTimeLeftIsShown) {
  FuelTimer* panel = Panel(5);
  ASSERT_EQ(Prefs::GetInt(FuelTimer::kFuelKey), 6);
  EXPECT_EQ(panel->timer_key, "2026-12-23 10:10:00") << "ten minutes from the first look";
  Later(1);
  EXPECT_EQ(panel->Timertxt->text, "00:09:59");
  // With the second already passed this makes 601, one beyond the ten-minute end, so exactly one
  // more unit is due.
  Later(10 * 60);
  EXPECT_EQ(Prefs::GetInt(FuelTimer::kFuelKey), 7);
  EXPECT_EQ(Events().size(), 2u);
}

TEST_F(FuelTimerTest, AWatchedVideoFillsTheTankOnce) {
  // The first look raises 3 to 4. The video then sets the count to the maximum of 20 instead of
  // adding a fixed amount.
  FuelTimer* panel = Panel(3);
  panel->AddFuel_WatchVideo();
  EXPECT_EQ(video.shown, std::vector<int>{0});
  EXPECT_EQ(video.rewardType, 1);
  video.Earn();
  EXPECT_EQ(Prefs::GetInt(FuelTimer::kFuelKey), 20);
  EXPECT_FALSE(watch->interactable());
  EXPECT_FALSE(video.success.HasHandlers());
}

TEST_F(FuelTimerTest, WithoutAVideoOrWithAFullTankTheVideoButtonDoesNothing) {
  for (int fuel : {4, 20}) {
    SCOPED_TRACE(fuel);
    // Each round has a single reason to refuse: with 4 units no video is loaded, with 20 one is
    // loaded but the tank is full.
    video.loaded = fuel != 4;
    video.shown.clear();
    FuelTimer* panel = Panel(fuel);
    panel->AddFuel_WatchVideo();
    EXPECT_TRUE(video.shown.empty());
    EXPECT_FALSE(video.success.HasHandlers());
    panel->gameObject()->SetActive(false);
  }
}

TEST_F(FuelTimerTest, GoldFillsAnEmptyTankOnlyWhenThePlayerCanPay) {
  struct Case {
    int gold, fuelAfter, goldAfter;
  };
  // At a price of 5, a balance of 10 pays and leaves 5. A balance of 4 is refused, and then
  // neither fuel nor gold may change.
  for (const Case& c : {Case{10, 20, 5}, Case{4, 0, 4}}) {
    SCOPED_TRACE(c.gold);
    global.playerData.TotalGold = c.gold;
    FuelTimer* panel = Panel(0, false, false);  // before its first look: the tank is still empty
    panel->refillGoldPrice = 5;
    panel->AddFuel_Gold();
    EXPECT_EQ(Prefs::GetInt(FuelTimer::kFuelKey), c.fuelAfter);
    EXPECT_EQ(global.playerData.TotalGold, c.goldAfter);
    panel->gameObject()->SetActive(false);
  }
}

// With its end kept in the preferences, leaving the menu for a race and coming back does not refill.
TEST_F(FuelTimerTest, AKeptCountdownEndSurvivesThePanelGoingAway) {
  Prefs::SetString("FuelEnd", "2026-12-23 10:05:00");
  Prefs::SetInt(FuelTimer::kFuelKey, 5);
  GameObject* go = GameObject::Create("FuelPanel");
  go->SetActive(false);
  // No texts, buttons, profile or video source are assigned, so the countdown has to run with
  // those references unset.
  auto* panel = go->AddComponent<FuelTimer>();
  panel->savedKey = "FuelEnd";
  go->SetActive(true);
  Run(1.1f);
  EXPECT_EQ(Prefs::GetInt(FuelTimer::kFuelKey), 5);
  EXPECT_TRUE(panel->isTimerStart);
  // This moves the clock to 10:05:01. The next end is counted from that moment, not from the old
  // end, which gives 10:15:01 instead of 10:15:00, and it is written back under the same key.
  Later(5 * 60 + 1);
  EXPECT_EQ(Prefs::GetInt(FuelTimer::kFuelKey), 6);
  EXPECT_EQ(Prefs::GetString("FuelEnd"), "2026-12-23 10:15:01");
}

}  // namespace
}  // namespace hl
