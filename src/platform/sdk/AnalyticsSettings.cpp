/*
 * Turns the JSON settings text into the byte limit for the events file. Load reads the file and
 * passes its text to FromText, which parses it and checks the range. Both log a problem and fall
 * back to the SDK's default limit, so a caller gets a limit either way.
 */
#include "platform/sdk/AnalyticsSettings.h"

#include "platform/core/Debug.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextFile.h"

namespace hl {

AnalyticsSettings AnalyticsSettings::FromText(std::string_view text, const std::string& source) {
  AnalyticsSettings settings{AnalyticsSdk::kDefaultEventsFileLimit};
  std::string problem;
  std::optional<Json> json = ParseJsonText(text, &problem);
  // Points into json and is null when the text did not parse, is not an object or lacks the key.
  const Json* limit = json && json->is_object() && json->contains("events_file_max_bytes")
                          ? &(*json)["events_file_max_bytes"]
                          : nullptr;
  if (json && !json->is_object()) problem = "expected a JSON object";
  if (json && json->is_object() && !limit) problem = "events_file_max_bytes is missing";
  if (limit) {
    // The type test comes first, so negative, fractional and non-numeric values stop there before
    // get converts them. Both bounds are inclusive: 4096 is accepted, 4095 is reported.
    if (!limit->is_number_unsigned() || limit->get<std::uint64_t>() < kMinEventsFileBytes ||
        limit->get<std::uint64_t>() > kMaxEventsFileBytes)
      problem = "events_file_max_bytes is " + limit->dump() + ", not a whole number from " +
                std::to_string(kMinEventsFileBytes) + " to " + std::to_string(kMaxEventsFileBytes);
    else
      settings.eventsFileMaxBytes = limit->get<std::uint64_t>();
  }
  if (!problem.empty())
    Debug::LogError(source, ": ", problem, "; the events file is kept under ", settings.eventsFileMaxBytes,
                    " bytes");
  return settings;
}

AnalyticsSettings AnalyticsSettings::Load(const std::string& path) {
  TextRead read = TextFile::Read(path);
  if (!read.ok()) {
    Debug::LogError(path, ": cannot read it (", read.error, "); the events file is kept under ",
                    AnalyticsSdk::kDefaultEventsFileLimit, " bytes");
    return {AnalyticsSdk::kDefaultEventsFileLimit};
  }
  return FromText(read.text, path);
}

}  // namespace hl
