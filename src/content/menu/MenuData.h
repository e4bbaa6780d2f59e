#pragma once
// The authored values of the menu's shop, timed rewards and promotion ("data/menu.json"): what each reward
// pays, how long each countdown runs, the store and privacy-policy addresses and the promoted games.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress/DailyReward.h"
#include "progress/FreeRewardTimer.h"
#include "services/InHouseAds_SO.h"

namespace hl {

struct MenuData {
  static constexpr const char* kFileName = "menu.json";

  std::string storeDetailsUrl = "https://play.google.com/store/apps/details";
  std::string privacyPolicyUrl;
  std::string promotionUtm;
  std::int32_t freeSilver = 5000;
  std::int32_t freeGold = 25;
  float fuelRefillMinutes = 10.0f;
  std::int32_t fuelGoldPrice = 5;
  float freeRewardMinutes = 30.0f;
  std::int32_t freeRewardAmount = 10;
  WatchVideoReward freeRewardKind = WatchVideoReward::gold;
  float dailyHours = 24.0f;
  std::vector<DayReward> days;
  std::int32_t goldCrate = 50;
  InHouseAds_SO promotion;

  // False, with `error` naming the file and the field, when the data cannot be used.
  bool LoadDefault(std::string* error);
  bool LoadFromText(std::string_view text, const std::string& source, std::string* error);
};

}  // namespace hl
