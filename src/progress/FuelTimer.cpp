/*
 * Keeps the fuel count in step between the preferences, the panel and the currency display.
 * Enabling the panel restores the saved countdown end, and after a short wait FirstLook() either
 * pays for a countdown that has run out or lets it go on. Each grant of fuel passes through
 * StoreFuel(), which saves it; UpdateFuel() reads the count back from the preferences to set the
 * text and buttons, so the store has to come first.
 */
#include "progress/FuelTimer.h"

#include <string>

#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "services/AnalyicsManager.h"
#include "services/RewardedVideo.h"

namespace hl {

namespace {
constexpr const char* kWaiting = "...";
void SetInteractable(Button* button, bool on) {
  if (button) button->SetInteractable(on);
}
}  // namespace

void FuelTimer::OnEnable() {
  Instance = this;
  RestoreSavedEnd();
  totalFuel = Prefs::GetInt(kFuelKey, 0);
  timer = 0.0f;
  StartCoroutine(FirstLook());
}

void FuelTimer::OnDisable() { ShowText(kWaiting); }

void FuelTimer::OnDestroy() {
  // Another panel may have taken Instance in its own OnEnable(); clearing it regardless would drop
  // that one.
  if (Instance == this) Instance = nullptr;
  RewardedVideo::Or(Ads).Release(this, &FuelTimer::RefillFromVideo);
}

// At most one unit for all the time the panel was off.
Routine FuelTimer::FirstLook() {
  co_await Wait(kFirstLookSeconds);
  UpdateFuel();
  if (HasEnded()) {
    StopTimer();
    if (totalFuel < kMaxFuel) GiveReward();
  } else {
    isTimerStart = true;
  }
}

void FuelTimer::OnCountdownEnd() {
  ShowText(kWaiting);
  StopTimer();
  GiveReward();
}

void FuelTimer::StoreFuel(std::int32_t fuel) {
  totalFuel = fuel;
  Prefs::SetInt(kFuelKey, totalFuel);
  if (GM) GM->RefreshCurrencyDisplay();  // the top bar shows this count too
}

void FuelTimer::GiveReward() {
  // A full tank leaves before StartTimer(), so the countdown that OnCountdownEnd() stopped stays
  // stopped.
  if (totalFuel >= kMaxFuel) return;
  StoreFuel(totalFuel + 1);
  StartTimer();
  UpdateFuel();
  if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("RA_REFILL");
}

void FuelTimer::UpdateFuel() {
  totalFuel = Prefs::GetInt(kFuelKey, 0);
  if (totalFuel_Text) totalFuel_Text->text = std::to_string(totalFuel);
  // A count outside 0 to 20 matches no branch: the text shows it and the buttons keep their last
  // state.
  if (totalFuel == 0) {
    SetInteractable(useGold, true);
    SetInteractable(useWatchVideo, true);
    if (isGameplay) SetInteractable(continueBtn, false);
  } else if (totalFuel > 0 && totalFuel < kMaxFuel) {
    SetInteractable(useGold, false);
    SetInteractable(useWatchVideo, true);
    if (isGameplay) SetInteractable(continueBtn, true);
  } else if (totalFuel == kMaxFuel) {
    SetInteractable(useGold, false);
    SetInteractable(useWatchVideo, false);
    if (isGameplay) SetInteractable(continueBtn, true);
  }
}

void FuelTimer::AddFuel_WatchVideo() {
  if (totalFuel >= kMaxFuel) return;
  RewardedVideo::Or(Ads).Request(this, &FuelTimer::RefillFromVideo);
}

void FuelTimer::RefillFromVideo() {
  RewardedVideo::Or(Ads).Release(this, &FuelTimer::RefillFromVideo);
  StoreFuel(kMaxFuel);
  UpdateFuel();
}

// An empty tank filled for gold; a player who cannot afford it keeps the gold and the empty tank.
void FuelTimer::AddFuel_Gold() {
  // Read afresh, so gold is charged against the stored count and not an older copy. With the price
  // at 5, a player holding exactly 5 gold can pay and is left with 0.
  totalFuel = Prefs::GetInt(kFuelKey, 0);
  if (totalFuel == 0 && GM && GM->playerData.TotalGold >= refillGoldPrice) {
    GM->DeductGold(refillGoldPrice);
    StoreFuel(kMaxFuel);
  }
  UpdateFuel();
}

}  // namespace hl
