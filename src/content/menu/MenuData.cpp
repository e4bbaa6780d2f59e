/*
 * Loads the menu's rewards, prices, links and promoted games from JSON, entirely or not at all.
 * LoadDefault reads the content file and passes its text to LoadFromText, which parses it and has
 * Read check each value into a copy. The copy replaces the object only when everything was
 * accepted. Any failure is logged with its source, copied to the caller's error string if there is
 * one, and answered with false.
 */
#include "content/menu/MenuData.h"

#include "platform/core/Debug.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/TextFile.h"
#include "progress/DataReader.h"

namespace hl {

namespace {
// Upper limit for each silver or gold amount and price in the file.
constexpr std::int32_t kMostCurrency = 1000000;

// Names match exactly, case included, and an unknown one gives nullopt. The list of names handed
// to Enum in Read is a separate text and must be kept in step.
std::optional<GamesName> GameFromName(std::string_view name) {
  if (name == "SkyRampStunts") return GamesName::SkyRampStunts;
  if (name == "DriftKings") return GamesName::DriftKings;
  if (name == "OffroadLegends") return GamesName::OffroadLegends;
  if (name == "CityTaxiRush") return GamesName::CityTaxiRush;
  return std::nullopt;
}
std::optional<WatchVideoReward> KindFromName(std::string_view name) {
  if (name == "gold") return WatchVideoReward::gold;
  if (name == "ModPart") return WatchVideoReward::ModPart;
  return std::nullopt;
}

// Leaves by exception at the first bad value, with `m` partly filled, so it must be given a copy.
void Read(const Json& root, MenuData& m) {
  DataReader top(root, "");
  top.OnlyKnown({"links", "shop", "fuel", "free_reward", "daily", "gold_crate", "promoted_games"});
  DataReader links(top.Member("links"), "links");
  links.OnlyKnown({"store_details", "privacy_policy", "promotion_utm"});
  m.storeDetailsUrl = links.String("store_details", false);
  m.privacyPolicyUrl = links.String("privacy_policy", false);
  m.promotionUtm = links.String("promotion_utm");
  DataReader shop(top.Member("shop"), "shop");
  m.freeSilver = shop.Int("free_silver", 1, kMostCurrency);
  m.freeGold = shop.Int("free_gold", 1, kMostCurrency);
  DataReader fuel(top.Member("fuel"), "fuel");
  // From a tenth of a minute, six seconds, to 1440 minutes, one day. Zero is outside the range,
  // unlike for the gold price below, where it is allowed.
  m.fuelRefillMinutes = fuel.Float("refill_minutes", 0.1f, 24.0f * 60.0f);
  m.fuelGoldPrice = fuel.Int("gold_refill_price", 0, kMostCurrency);
  DataReader free(top.Member("free_reward"), "free_reward");
  m.freeRewardMinutes = free.Float("cooldown_minutes", 0.1f, 24.0f * 60.0f);
  m.freeRewardAmount = free.Int("amount", 1, kMostCurrency);
  m.freeRewardKind = free.Enum<WatchVideoReward>("kind", KindFromName, "gold, ModPart");
  DataReader daily(top.Member("daily"), "daily");
  // The limits are 36 seconds and 168 hours, one week.
  m.dailyHours = daily.Float("countdown_hours", 0.01f, 24.0f * 7.0f);
  const Json& days = daily.Array("days");
  if (days.empty()) daily.Reject("days", "is empty: the calendar needs at least one day");
  // `m` starts as a copy of the present data, so without clearing, a second load would append its
  // days to the old ones. The promoted games are cleared for the same reason.
  m.days.clear();
  for (std::size_t i = 0; i < days.size(); ++i) {
    // The index goes into the reader's path, so a problem in the third day is reported under
    // daily.days[2].
    DataReader day(days[i], "daily.days[" + std::to_string(i) + "]");
    day.OnlyKnown({"silver", "gold"});
    m.days.push_back({day.Int("silver", 0, kMostCurrency), day.Int("gold", 0, kMostCurrency)});
  }
  m.goldCrate = top.Int("gold_crate", 0, kMostCurrency);
  const Json& games = top.Array("promoted_games");
  m.promotion.inHouseGames.clear();
  for (std::size_t i = 0; i < games.size(); ++i) {
    DataReader game(games[i], "promoted_games[" + std::to_string(i) + "]");
    InHouseGame g;
    g.Name =
        game.Enum<GamesName>("name", GameFromName, "SkyRampStunts, DriftKings, OffroadLegends, CityTaxiRush");
    g.Game_Link = game.String("package", false);
    // It goes into store links: letters, digits, dots and underscores only.
    if (g.Game_Link.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._") !=
        std::string::npos)
      game.Reject("package", "is \"" + g.Game_Link + "\", not a package id");
    m.promotion.inHouseGames.push_back(g);
  }
}
}  // namespace

bool MenuData::LoadDefault(std::string* error) {
  const std::string path = ContentPaths::PathFor(kFileName);
  TextRead read = TextFile::Read(path);
  if (!read.ok()) {
    const std::string message = path + ": cannot read the menu's rewards and links (" + read.error + ")";
    Debug::LogError(message);
    if (error) *error = message;
    return false;
  }
  return LoadFromText(read.text, path, error);
}

bool MenuData::LoadFromText(std::string_view text, const std::string& source, std::string* error) {
  std::string problem;
  std::optional<Json> root = ParseJsonText(text, &problem);
  try {
    // Text that cannot be parsed takes the same way out as a rejected value, so both are reported
    // alike.
    if (!root) throw DataRejected{problem};
    // Read works on this copy; if it throws halfway, the object still holds its earlier values.
    MenuData read = *this;
    Read(*root, read);
    *this = std::move(read);
    return true;
  } catch (const DataRejected& rejected) {
    const std::string message = source + ": " + rejected.message;
    Debug::LogError(message);
    if (error) *error = message;
    return false;
  }
}

}  // namespace hl
