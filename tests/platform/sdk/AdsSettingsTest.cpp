/*
 * Checks how the text of the ads settings file is turned into settings and how those reach the
 * display and video networks. Parsing does not stop at a bad field: it adds a problem naming the
 * source and the field, keeps that field's default and goes on with the rest. Loading from a path
 * reports to the diagnostics log instead of a list. Applying writes to static network state, which
 * the last test has to reset itself, since these tests have no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/sdk/AdsSettings.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/TextFile.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

// The shipped game runs with the test mode off (it would cut the daily calendar's day to ten seconds) and
// names the networks' test units itself, which the stand-in networks serve.
TEST(AdsSettings, ShippedFileIsSoundAndCarriesTestIds) {
  std::vector<std::string> problems;
  // Reads the real content file, so an edit that breaks it or changes its ids fails here.
  TextRead read = TextFile::Read(ContentPaths::PathFor(AdsSettings::kFileName));
  ASSERT_TRUE(read.ok()) << read.error;
  AdsSettings s = AdsSettings::Parse(read.text, "ads.json", &problems);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_FALSE(s.testMode);
  EXPECT_FALSE(s.bannersOnly);
  EXPECT_FALSE(s.noAds);
  // Walks pointers to the settings' own strings, so nothing is copied and a new ad id needs just
  // one more entry here.
  for (const std::string* id : {&s.smallBannerId, &s.largeBannerId, &s.interstitialId,
                                &s.staticInterstitialId, &s.rewardedId, &s.appOpenId})
    EXPECT_TRUE(AdNetworkSdk::IsTestAdUnit(*id)) << *id;
  EXPECT_FALSE(s.gameId.empty());
  EXPECT_EQ(s.videoPlacementId, "video");
  EXPECT_EQ(s.rewardedPlacementId, "rewardedVideo");
  // Asserted first because the next line indexes the second placement, the rewarded one.
  ASSERT_EQ(s.video.placements.size(), 2u);
  EXPECT_TRUE(s.video.placements[1].rewarded);
}

TEST(AdsSettings, BadFieldsAreNamedAndKeepTheirDefaultsWhileSoundOnesAreUsed) {
  // Each text pairs one bad field with a sound "no_ads". The expected field keeps its quotes, so
  // "display" does not match a message about "display.banner_small".
  struct Case {
    const char* text;
    const char* field;
  };
  // Covers a wrong type, an id with a space, a list in place of an object, numbers above and below
  // their range, a list with a wrong element, and null.
  const Case cases[] = {
      {R"({"test_mode": "yes", "no_ads": true})", "\"test_mode\""},
      {R"({"display": {"banner_small": 5}, "no_ads": true})", "\"display.banner_small\""},
      {R"({"display": {"interstitial": "has space"}, "no_ads": true})", "\"display.interstitial\""},
      {R"({"display": [], "no_ads": true})", "\"display\""},
      {R"({"stand_in": {"fill_rate": 2}, "no_ads": true})", "\"stand_in.fill_rate\""},
      {R"({"stand_in": {"load_seconds": -1}, "no_ads": true})", "\"stand_in.load_seconds\""},
      {R"({"stand_in": {"failing_units": [1]}, "no_ads": true})", "\"stand_in.failing_units\""},
      {R"({"video": {"game_id": null}, "no_ads": true})", "\"video.game_id\""},
  };
  // Compared with a default-constructed object, so the test still holds when a default is changed.
  const AdsSettings defaults;
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    AdsSettings s = AdsSettings::Parse(c.text, "data/ads.json", &problems);
    // Exactly one problem: the bad field must not be reported twice or drag its sound neighbour
    // along. It is asserted because the lines below read the first entry.
    ASSERT_EQ(problems.size(), 1u) << c.text;
    EXPECT_NE(problems[0].find("data/ads.json"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(c.field), std::string::npos) << problems[0];
    EXPECT_TRUE(s.noAds) << "the sound field beside it is used: " << c.text;
    EXPECT_EQ(s.testMode, defaults.testMode);
    EXPECT_EQ(s.smallBannerId, defaults.smallBannerId);
    EXPECT_EQ(s.display.fillRate, defaults.display.fillRate);
    EXPECT_EQ(s.display.loadSeconds, defaults.display.loadSeconds);
    EXPECT_TRUE(s.failingUnits.empty());
  }
}

TEST(AdsSettings, BrokenOrMissingFileGivesDefaultsWithADiagnostic) {
  testing::TempDataFolder folder;
  std::vector<std::string> problems;
  AdsSettings s = AdsSettings::Parse("{ not json", "data/ads.json", &problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("data/ads.json"), std::string::npos);
  EXPECT_TRUE(s.interstitialId.empty());
  // Cleared so that the last diagnostic can only come from the Load call, whose path names a file
  // that was never written to the new folder.
  Debug::ClearDiagnostics();
  s = AdsSettings::Load(folder.File("ads.json"));
  EXPECT_TRUE(s.rewardedId.empty());
  ASSERT_FALSE(Debug::Diagnostics().empty());
  EXPECT_NE(Debug::Diagnostics().back().find("ads.json"), std::string::npos);
}

TEST(AdsSettings, AppliedSettingsReachBothNetworks) {
  AdsSettings s = AdsSettings::Parse(
      R"({"video": {"rewarded_placement": "bonus"},
          "stand_in": {"load_seconds": 0.25, "video_seconds": 4, "failing_units": ["unit/x"]}})",
      "ads.json");
  // One "video_seconds" value sets both the display network's rewarded length and the video
  // network's length, so the 4 is expected in both.
  s.ApplyToNetworks();
  EXPECT_EQ(AdNetworkSdk::Behaviour().loadSeconds, 0.25f);
  EXPECT_EQ(AdNetworkSdk::Behaviour().rewardedSeconds, 4.0f);
  EXPECT_EQ(VideoAdsSdk::Behaviour().videoSeconds, 4.0f);
  EXPECT_TRUE(VideoAdsSdk::IsRewardedPlacement("bonus"));
  // Only the placement named in the text counts as rewarded; "video" is not mentioned there and
  // must not slip in.
  EXPECT_FALSE(VideoAdsSdk::IsRewardedPlacement("video"));
  EXPECT_EQ(AdNetworkSdk::DecideLoad("unit/x")->code, AdErrorCode::NoFill);
  // Otherwise the forced failure of "unit/x" and the changed delays would carry over into later
  // tests in the same process.
  AdNetworkSdk::Reset();
  VideoAdsSdk::Reset();
}

}  // namespace
}  // namespace hl
