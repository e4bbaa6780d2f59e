/*
 * Checks that track and layout JSON becomes the right description, and that bad input is refused
 * with a message pointing at the fault. The text goes through TrackLoader::ParseTrackText or
 * ParseLayoutText into a description and an error string. The shape tests then build a TrackSpline
 * from the description and measure heights, slopes and up vectors along it. The path handed to a
 * parse call shows up in its messages and gives a track its name, while the content comes from the
 * strings in the tests. Expected values follow by hand from the piece sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/tracks/TrackLoader.h"
#include "content/tracks/TrackSpline.h"

namespace hl {
namespace {

// The road starts at the origin heading along +Z. The straight ends at z = 100, the turn at (40,
// 140), the gap at x = 50 and the last straight at x = 100. Changing a piece means reworking the
// numbers in the test below.
const char* kGoodTrack = R"({
  "style": "sky", "sky": "Night",
  "pieces": [{"straight": 100}, {"turn": 90, "radius": 40, "bank": 10}, {"gap": 10, "drop": 2}, {"straight": 50}],
  "objects": [{"type": "nodes", "from": 0, "to": 200, "every": 30}, {"type": "ramp", "gap": 0, "length": 12}]
})";

TEST(TrackLoaderTest, ReadsPiecesIntoAConnectedCentreLine) {
  TrackDesc desc;
  std::string error;
  ASSERT_TRUE(TrackLoader::ParseTrackText(kGoodTrack, "data/tracks/test.json", desc, error)) << error;
  // The JSON has no name, so this one comes from the path: directory and extension are dropped.
  EXPECT_EQ(desc.name, "test");
  EXPECT_EQ(desc.style, TrackStyle::Sky);
  ASSERT_GE(desc.points.size(), 10u);
  int gaps = 0;
  // The flag adds as 0 or 1, so a single gap piece has to mark exactly one control point.
  for (const ControlPoint& p : desc.points) gaps += p.gap;
  EXPECT_EQ(gaps, 1);
  // The quarter turn to the right ends heading along +X, 40 m over; the road after the gap lies 2 m lower.
  const ControlPoint& last = desc.points.back();
  EXPECT_NEAR(last.pos.x, 40.0f + 10.0f + 50.0f, 0.5f);
  // 100 m of straight plus the 40 m turn radius; the gap and the last straight run along X and add
  // nothing to z.
  EXPECT_NEAR(last.pos.z, 140.0f, 0.5f);
  EXPECT_NEAR(last.pos.y, -2.0f, 1e-3f);
  TrackSpline line(desc);
  // The gap counts by its slanted length: 10 m across and 2 m down is about 10.2 m. The total is
  // near 223 m, and the tolerance leaves room for the spline not following the ideal arc exactly.
  EXPECT_NEAR(line.length(), 100.0f + 40.0f * 3.14159f / 2.0f + 10.2f + 50.0f, 3.0f);
}

TEST(TrackLoaderTest, LoopsAndRollsAreHoverSections) {
  TrackDesc desc;
  std::string error;
  ASSERT_TRUE(TrackLoader::ParseTrackText(
      R"({"style": "sky", "pieces": [{"straight": 50}, {"loop": 25, "shift": 20}, {"straight": 50},
          {"roll": 180, "length": 60}, {"straight": 40}]})",
      "t.json", desc, error))
      << error;
  TrackSpline line(desc);
  // Halfway round the loop the road is upside down; on the rolled stretch too.
  float top = 0.0f;
  for (const TrackFrame& f : line.Samples()) top = std::max(top, f.pos.y);
  // The loop has a radius of 25 m, so its top is two radii, 50 m, above the road.
  EXPECT_NEAR(top, 50.0f, 1.0f);
  // These flags prove that both windows below caught at least one sample; without them the checks
  // inside could pass by never running.
  bool sawInvertedLoop = false, sawInvertedRoll = false;
  for (const TrackFrame& f : line.Samples()) {
    if (f.pos.y > 49.5f) {  // the top of the loop
      EXPECT_TRUE(f.hover);
      EXPECT_LT(f.up.y, -0.9f);
      sawInvertedLoop = true;
    }
    // The last straight is 40 m long, so 42 to 45 m before the end lies in the final metres of the
    // roll, where the road is almost fully turned over.
    if (f.distance > line.length() - 45.0f && f.distance < line.length() - 42.0f) {
      EXPECT_TRUE(f.hover);
      EXPECT_LT(f.up.y, -0.9f);
      sawInvertedRoll = true;
    }
  }
  EXPECT_TRUE(sawInvertedLoop);
  EXPECT_TRUE(sawInvertedRoll);
  // 10 m along is still on the first straight: ordinary upright road, so hover must not leak out
  // of the special pieces.
  EXPECT_FALSE(line.At(10.0f).hover);
  EXPECT_GT(line.At(10.0f).up.y, 0.99f);
}

TEST(TrackLoaderTest, ALandingFallsSteepestWhereItStartsAndEndsLevel) {
  TrackDesc desc;
  std::string error;
  ASSERT_TRUE(TrackLoader::ParseTrackText(
      R"({"style": "sky", "pieces": [{"straight": 60}, {"gap": 20, "drop": 3},
          {"landing": 20, "length": 80}, {"straight": 40}]})",
      "t.json", desc, error))
      << error;
  TrackSpline line(desc);
  // Slope (fall per metre) over 10 m stretches: in the first stretch past the gap it is near twice the
  // average of 0.25, and it dies away to level at the end.
  auto slope = [&](float d) { return (line.At(d).pos.y - line.At(d + 10.0f).pos.y) / 10.0f; };
  // The gap is slightly longer than its 20 m because it also falls 3 m (about 20.2 m), so the
  // extra metre makes sure that measuring starts beyond it.
  const float landingStart = 60.0f + 20.0f + 1.0f;
  EXPECT_GT(slope(landingStart + 2.0f), 0.35f);
  EXPECT_GT(slope(landingStart + 2.0f), slope(landingStart + 40.0f));
  // This 10 m stretch spans the end of the landing and the start of the level straight.
  EXPECT_LT(slope(landingStart + 75.0f), 0.08f);
  // The 3 m drop of the gap plus the 20 m of the landing put the road at -23.
  EXPECT_NEAR(line.At(line.length() - 1.0f).pos.y, -23.0f, 0.3f);
  EXPECT_FALSE(line.At(landingStart + 30.0f).hover);
}

// Every broken file is refused, and the message names the file and the field at fault.
TEST(TrackLoaderTest, RejectionsNameTheFileAndField) {
  struct Case {
    const char* text;
    // Text that must occur somewhere in the message, not the whole message.
    const char* field;
  };
  // The rows go from explicit points to pieces, then objects, then documents broken as a whole.
  // The misspelt "surfce" is deliberate: an unknown key is refused rather than ignored. Where two
  // pieces of data clash, as with points 0.1 m apart, the later one is named.
  const Case cases[] = {
      {R"({"points": [{"pos": [0,0,0]}, {"pos": [0,0,10], "width": 1}]})", "points[1].width"},
      {R"({"points": [{"pos": [0,0,0]}, {"pos": [0,0]}]})", "points[1].pos"},
      {R"({"points": [{"pos": [0,0,0]}]})", "points"},
      {R"({"points": [{"pos": [0,0,0]}, {"pos": [0,0,0.1]}]})", "points[1].pos"},
      {R"({"points": [{"pos": [0,0,0]}, {"pos": [0,0,9]}], "pieces": [{"straight": 5}]})", "pieces"},
      {R"({"style": "water", "points": [{"pos": [0,0,0]}, {"pos": [0,0,9]}]})", "style"},
      {R"({"sky": "Mars", "points": [{"pos": [0,0,0]}, {"pos": [0,0,9]}]})", "sky"},
      {R"({"pieces": [{"straight": 10, "turn": 20}]})", "pieces[0]"},
      {R"({"pieces": [{"turn": 90, "radius": 5}]})", "pieces[0].radius"},
      {R"({"pieces": [{"climb": 90, "length": 20}]})", "pieces[0].climb"},
      {R"({"pieces": [{"landing": 30, "length": 60}]})", "pieces[0].landing"},
      {R"({"pieces": [{"landing": 10, "climb": 5}]})", "pieces[0]"},
      {R"({"pieces": [{"straight": 10, "surfce": "neon"}]})", "pieces[0].surfce"},
      {R"({"closed": true, "pieces": [{"straight": 100}]})", "pieces"},
      {R"({"pieces": [{"straight": 50}], "objects": [{"type": "tree", "at": 3}]})", "objects[0].type"},
      {R"({"pieces": [{"straight": 50}], "objects": [{"type": "coins", "from": 30, "to": 10}]})",
       "objects[0].to"},
      {R"({"pieces": [{"straight": 50}], "objects": [{"type": "ramp"}]})", "objects[0]"},
      {R"({"pieces": [{"straight": 50}], "objects": [{"type": "ramp", "at": 5, "mega": true}]})",
       "objects[0].mega"},
      {R"({"pieces": [{"straight": 50}], "objects": [{"type": "ramp", "at": 5, "stunt": {"StuntSpeed": 0}}]})",
       "objects[0].stunt.StuntSpeed"},
      {R"({"pieces": [{"straight": 50}], "objects": [{"type": "board", "at": "far"}]})", "objects[0].at"},
      {R"([1, 2])", "(top level)"},
      {R"({"pieces": [)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    TrackDesc desc;
    // A marker for the check below that a failed parse does not write half a result into the
    // caller's description.
    desc.name = "untouched";
    std::string error;
    EXPECT_FALSE(TrackLoader::ParseTrackText(c.text, "data/tracks/broken.json", desc, error)) << c.text;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(error.rfind("data/tracks/broken.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << "expected " << c.field << " in: " << error;
    EXPECT_EQ(desc.name, "untouched") << "a refused file leaves the description alone";
    // First and last occurrence agree when the phrase appears once, and also when it is absent,
    // since both are then npos. One check therefore serves every row.
    EXPECT_EQ(error.find("not valid JSON"), error.rfind("not valid JSON")) << "said once: " << error;
  }
}

// However long a road is, it is built; only one no race could use is refused, by its length.
TEST(TrackLoaderTest, OnlyAnAbsurdlyLongRoadIsRefused) {
  struct Case {
    int hairpins;  // 2 km out and a half turn back, each
    bool accepted;
  };
  // One hairpin is 2000 m plus a half circle of radius 50, about 157 m. 440 of them make some 949
  // km, under the limit, and 480 make the 1035 km quoted in the message.
  for (const Case c : {Case{440, true}, Case{480, false}}) {
    Json pieces = Json::array();
    for (int i = 0; i < c.hairpins; ++i) {
      pieces.push_back({{"straight", 2000}});
      // Alternating the direction makes the road snake sideways; turning the same way each time
      // would lay it over itself.
      pieces.push_back({{"turn", i % 2 ? 180 : -180}, {"radius", 50}});
    }
    const std::string text = Json{{"pieces", pieces}}.dump();
    TrackDesc desc;
    std::string error;
    EXPECT_EQ(TrackLoader::ParseTrackText(text, "long.json", desc, error), c.accepted) << c.hairpins;
    if (c.accepted) continue;
    EXPECT_NE(error.find("long.json: pieces: the road is 1035 km long; a track may be at most 1000 km"),
              std::string::npos)
        << error;
  }
}

TEST(TrackLoaderTest, MissingFileIsNamed) {
  TrackDesc desc;
  std::string error;
  EXPECT_FALSE(TrackLoader::LoadTrackFile("/nonexistent/tracks/nowhere.json", desc, error));
  EXPECT_NE(error.find("/nonexistent/tracks/nowhere.json"), std::string::npos);
}

// A fragment, not valid JSON by itself: it leaves the objects array and the track open so that
// Layout can append more objects and close them.
const char* kLayoutTrack = R"("track": {"style": "sky", "pieces": [{"straight": 300}],
    "objects": [{"type": "nodes", "from": 10, "to": 280, "every": 30}, {"type": "spawn", "at": 20},
                {"type": "finish", "at": 270}, {"type": "endwall", "at": 290})";

// Builds a whole layout around kLayoutTrack. key and mode are quoted here, while race must already
// be a JSON object. extraObjects has to begin with a comma, because it continues a list that
// already has entries; the closing brackets end the objects, the track and the layout.
std::string Layout(const std::string& key, const std::string& mode, const std::string& race,
                   const std::string& extraObjects = "") {
  return R"({"key": ")" + key + R"(", "mode": ")" + mode + R"(", "race": )" + race + ", " + kLayoutTrack +
         extraObjects + "]}}";
}

TEST(TrackLoaderTest, LayoutRulesTheRaceDependsOn) {
  struct Case {
    std::string text;
    const char* expect;
  };
  const std::string cp = R"(, {"type": "checkpoint", "at": 100}, {"type": "checkpoint", "at": 200})";
  // Triggers on the track and CheckPoints entries must match in number, whichever side has more,
  // even when isCheckPoints is not set. The count messages are spelled out to pin both numbers;
  // other rows look only for the field.
  const Case cases[] = {
      {Layout("race/Classic/2", "Classic", R"({"Opponents": [{"Car": "car/1", "PlayerName": "Rex"}]})"),
       "race/Classic/2 is a Classic layout; only Arcade layouts may list opponents"},
      {Layout("race/Classic/2", "Classic",
              R"({"isCheckPoints": true, "isReverseTimer": true, "TimeRequired": 30,
              "CheckPoints": [{"TimeToAdd": 5}]})",
              cp),
       "2 check-point triggers but only 1 CheckPoints entries"},
      {Layout("race/Classic/2", "Classic", R"({})", cp),
       "2 check-point triggers but only 0 CheckPoints entries"},
      {Layout("race/Classic/2", "Classic", R"({"isCheckPoints": true, "CheckPoints": [4, 5, 6]})", cp),
       "3 CheckPoints entries but only 2 check-point triggers"},
      {Layout("race/Classic/2", "Classic", R"({"isReverseTimer": true})"), "race.TimeRequired"},
      {Layout("race/Classic/2", "Classic", R"({"winFactor": "Fastest"})"), "race.winFactor"},
      {Layout("race/Classic/2", "Classic", R"({"isTimeElimination": true})"), "race.eliminationTimes"},
      {Layout("race/Classic/2", "Classic", R"({"eliminationTimes": [0]})"), "race.eliminationTimes[0]"},
      {Layout("race/MegaRamp/2", "Classic", R"({})"), "key"},
      {Layout("race/Drag/2", "Drag", R"({})"), "mode"},
  };
  for (const Case& c : cases) {
    LayoutDesc desc;
    std::string error;
    EXPECT_FALSE(TrackLoader::ParseLayoutText(c.text, "layouts/x.json", desc, error)) << c.text;
    EXPECT_EQ(error.rfind("layouts/x.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.expect), std::string::npos) << "expected '" << c.expect << "' in: " << error;
  }
  LayoutDesc ok;
  std::string error;
  EXPECT_TRUE(TrackLoader::ParseLayoutText(
      Layout("race/Classic/2", "Classic", R"({"isCheckPoints": true, "CheckPoints": [4, {"TimeToAdd": 5}]})",
             cp),
      "layouts/x.json", ok, error))
      << error;
  // A plain number and an object with TimeToAdd are both accepted as an entry, and their order is
  // kept.
  EXPECT_EQ(ok.race.checkPointTimes, (std::vector<int>{4, 5}));
}

TEST(TrackLoaderTest, ArcadeLayoutsNameTheirEnvironmentAndSlice) {
  LayoutDesc desc;
  std::string error;
  // These objects sit at the top level, beside race, because the layouts here name an environment
  // instead of carrying a track.
  const char* objects = R"("objects": [{"type": "spawn", "at": 20}, {"type": "finish", "at": 270},
      {"type": "endwall", "at": 290}])";
  EXPECT_FALSE(TrackLoader::ParseLayoutText(
      std::string(
          R"({"key": "race/Arcade/1", "mode": "Arcade", "race": {"driveFrom": 10, "driveTo": 200}, )") +
          objects + "}",
      "a.json", desc, error));
  EXPECT_NE(error.find("environment"), std::string::npos) << error;
  // With the environment given, the next thing missed is the slice of it to drive, so an empty
  // race is refused too.
  EXPECT_FALSE(TrackLoader::ParseLayoutText(
      std::string(R"({"key": "race/Arcade/1", "mode": "Arcade", "environment": "arcade", "race": {}, )") +
          objects + "}",
      "a.json", desc, error));
  EXPECT_NE(error.find("FirstPathIndex"), std::string::npos) << error;
  EXPECT_TRUE(TrackLoader::ParseLayoutText(
      std::string(R"({"key": "race/Arcade/1", "mode": "Arcade", "environment": "arcade",
          "race": {"FirstPathIndex": 2, "LastPathIndex": 9, "Opponents": [{"Car": "car/1", "PlayerName": "Rex"}]}, )") +
          objects + "}",
      "a.json", desc, error))
      << error;
  // desc also went through the two refused calls, so it must hold just the one opponent from the
  // accepted text. The same list is refused in a Classic layout.
  EXPECT_EQ(desc.race.Opponents.size(), 1u);
  EXPECT_EQ(desc.race.Opponents[0].Car.key, "car/1");
}

}  // namespace
}  // namespace hl
