#pragma once
// The authored settings of the analytics stand-in (data/analytics.json): how large its events file may grow
// before it is rotated. A missing or broken file, or a value out of range, is reported and the default used.
#include <cstdint>
#include <string>
#include <string_view>

namespace hl {

struct AnalyticsSettings {
  static constexpr const char* kFileName = "analytics.json";
  // Small enough to be absurd below, large enough that a phone's storage would notice above.
  static constexpr std::uint64_t kMinEventsFileBytes = 4u * 1024u;
  static constexpr std::uint64_t kMaxEventsFileBytes = 1024u * 1024u * 1024u;

  std::uint64_t eventsFileMaxBytes;

  static AnalyticsSettings FromText(std::string_view text, const std::string& source);
  static AnalyticsSettings Load(const std::string& path);
};

}  // namespace hl
