/*
 * Feeds argument lists straight to ParseCommandLine and checks both sides of its result: options,
 * set when the list is accepted, and error, the reason when it is refused. Accepted lists are
 * checked value by value, including some of what an empty list leaves in place. Refused ones are
 * checked just for missing options and a non-empty error, so the wording can change freely.
 */
#include <gtest/gtest.h>

#include <utility>

#include "app/CommandLine.h"

namespace hl {

TEST(CommandLine, ReadsEveryOption) {
  auto r =
      ParseCommandLine({"--headless", "--data-dir", "/tmp/x", "--frames", "12", "--report", "r.json",
                        "--race", "Arcade:2", "--autopilot", "--seed", "7", "--skip-splash", "--no-ads"});
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->dataDir, "/tmp/x");
  EXPECT_EQ(r.options->frames, 12);
  EXPECT_EQ(r.options->report, "r.json");
  EXPECT_EQ(r.options->race, "Arcade:2");
  EXPECT_TRUE(r.options->autopilot);
  EXPECT_EQ(r.options->seed, 7u);
  EXPECT_TRUE(r.options->skipSplash);
  EXPECT_TRUE(r.options->noAds);
  EXPECT_FALSE(ParseCommandLine({}).options->noAds) << "ads are on unless the player says otherwise";
}

TEST(CommandLine, ReadsThePerformanceOptions) {
  auto r = ParseCommandLine({"--race", "Arcade:6", "--perf-report", "perf.json", "--quality", "low"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->perfReport, "perf.json");
  // The names low, medium and high become 0, 1 and 2, which keeps -1 free to mean that no quality
  // was given.
  EXPECT_EQ(r.options->quality, 0);
  EXPECT_EQ(ParseCommandLine({"--quality", "medium"}).options->quality, 1);
  EXPECT_EQ(ParseCommandLine({"--quality", "high"}).options->quality, 2);
  EXPECT_EQ(ParseCommandLine({}).options->quality, -1);  // left to the game
}

TEST(CommandLine, SeedTakesTheWholeUnsigned64BitRange) {
  // The second value is 2^63, one past the signed 64-bit maximum, and the third is 2^64 - 1, so
  // parsing through a signed type would fail on both.
  const std::pair<const char*, unsigned long long> cases[] = {
      {"0", 0ull}, {"9223372036854775808", 9223372036854775808ull}, {"18446744073709551615", ~0ull}};
  for (const auto& [text, seed] : cases) {
    auto r = ParseCommandLine({"--seed", text});
    ASSERT_TRUE(r.options) << text << ": " << r.error;
    EXPECT_EQ(r.options->seed, seed) << text;
  }
}

TEST(CommandLine, RejectsBadOptionsWithAReason) {
  // Some lists are one detail away from a good one: --data-dir must not swallow --headless as its
  // value, 18446744073709551616 is 2^64 and so one past the largest seed, and quality goes by
  // name, so "1" is refused although medium is stored as 1.
  const std::vector<std::vector<std::string>> bad = {{"--bogus"},
                                                     {"--frames"},
                                                     {"--frames", "-3"},
                                                     {"--frames", "12x"},
                                                     {"--data-dir"},
                                                     {"--data-dir", "--headless"},
                                                     {"--race", "Arcade"},
                                                     {"--seed", "abc"},
                                                     {"--seed", "-1"},
                                                     {"--seed", "18446744073709551616"},
                                                     {"--report"},
                                                     {"--screenshot", "x.png", "--headless"},
                                                     {"--screenshot", "x.png", "--frames", "0"},
                                                     {"--screenshot"},
                                                     {"--perf-report"},
                                                     {"--perf-report", "p.json", "--headless"},
                                                     {"--quality"},
                                                     {"--quality", "ultra"},
                                                     {"--quality", "1"}};
  for (const auto& args : bad) {
    auto r = ParseCommandLine(args);
    // The label is just the first argument, so lists that start with the same option look alike in
    // a failure.
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

}  // namespace hl
