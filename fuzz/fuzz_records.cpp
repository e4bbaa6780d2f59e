// Feeds arbitrary bytes to the parsers that read the player's files: the profile, a mode's progress, the
// preferences and the countdown date text. Beyond "no crash", each accepted input must survive a save and a
// reload unchanged, which is what the game does with it next.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/DateTime.h"
#include "platform/storage/Json.h"
#include "platform/storage/Prefs.h"
#include "progress/ModeDataToSave.h"
#include "progress/PlayerData.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

template <class T, class Parse>
void RoundTrip(std::string_view text, Parse parse) {
  T record{};
  std::string problem;
  if (!parse(text, record, problem)) return;
  for (hl::JsonStyle style : {hl::JsonStyle::Pretty, hl::JsonStyle::Compact}) {
    T again{};
    Check(parse(hl::JsonToText(ToJson(record), style), again, problem));
    Check(again == record);
  }
}

void PrefsRoundTrip(std::string_view text) {
  hl::Json values;
  std::vector<std::string> problems;
  if (!hl::PrefsStore::ParseText(text, values, problems)) return;
  hl::Json again;
  problems.clear();
  Check(hl::PrefsStore::ParseText(hl::JsonToText(values), again, problems));
  Check(problems.empty());
  Check(again == values);
}

void DateRoundTrip(std::string_view text) {
  std::optional<hl::DateTime> t = hl::DateTime::Parse(text);
  if (t) Check(t->ToText() == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<hl::PlayerData>(text, hl::ParsePlayerData);
  RoundTrip<hl::ModeDataToSave>(text, hl::ParseModeData);
  PrefsRoundTrip(text);
  DateRoundTrip(text);
  return 0;
}
