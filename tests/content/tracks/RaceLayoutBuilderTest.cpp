// The load-time checks of race layouts: a layout the race would break on is refused with an error naming
// it, and no prefab is made.
#include <gtest/gtest.h>

#include <fstream>

#include "TestEngine.h"
#include "content/tracks/RaceLayoutBuilder.h"
#include "content/tracks/TrackLoader.h"
#include "content/tracks/TrackPrefabs.h"
#include "platform/assets/Assets.h"
#include "platform/core/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/RaceManager_QV.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

// Makes the JSON text of a layout whose mode is cut out of its key. In "race/Classic/1" the last
// slash is at 12, so 12 - 5 = 7 characters from position 5 give "Classic"; a key must therefore
// start with "race/" and have a second slash. The race text goes in as it stands, as a JSON
// object. The extra text follows the last track object, so it has to begin with a comma.
std::string StuntLayout(const std::string& key, const std::string& race, const std::string& extra = "") {
  return R"({"key": ")" + key + R"(", "mode": ")" + key.substr(5, key.rfind('/') - 5) + R"(", "race": )" +
         race +
         R"(, "track": {"style": "sky", "pieces": [{"straight": 300}],
    "objects": [{"type": "nodes", "from": 10, "to": 280, "every": 30}, {"type": "spawn", "at": 20},
                {"type": "finish", "at": 270}, {"type": "endwall", "at": 290},
                {"type": "checkpoint", "at": 100}, {"type": "checkpoint", "at": 200})" +
         extra + "]}}";
}
// Two bonuses for the two checkpoints StuntLayout puts at 100 and 200 m. The numbers must agree:
// one entry more or less here and the layout is refused.
const char* kTwoBonuses =
    R"({"isReverseTimer": true, "TimeRequired": 40, "isCheckPoints": true, "CheckPoints": [5, 6]})";

class RaceLayoutBuilderTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.AddSystem<AssetSystem>();
    engine.AddSystem<PhysicsWorld>();
  }
  // Parses and builds a layout that keeps all the rules. It returns a value, so it can't use the
  // ASSERT macros, which return nothing; a failed build comes back as null and each caller has to
  // test for that.
  GameObject* BuildGood() {
    LayoutDesc desc;
    std::string error;
    EXPECT_TRUE(
        TrackLoader::ParseLayoutText(StuntLayout("race/Classic/1", kTwoBonuses), "good.json", desc, error))
        << error;
    GameObject* root = RaceLayoutBuilder::BuildLayout(desc, nullptr, error);
    EXPECT_NE(root, nullptr) << error;
    return root;
  }
};

TEST_F(RaceLayoutBuilderTest, AGoodLayoutCarriesItsRules) {
  GameObject* root = BuildGood();
  ASSERT_NE(root, nullptr);
  auto* rm = root->GetComponent<RaceManager_QV>();
  ASSERT_NE(rm, nullptr);
  EXPECT_TRUE(rm->isReverseTimer);
  EXPECT_EQ(rm->TimeRequired, 40);
  ASSERT_EQ(rm->CheckPoints.size(), 2u);
  EXPECT_EQ(rm->CheckPoints[0].TimeToAdd, 5);
  EXPECT_EQ(rm->CheckPoints[1].TimeToAdd, 6);
  // The bonuses go to the check points in driving order: 5 seconds' entry to the one at 100 m, 6
  // to the one at 200 m. The road is one straight along z, so the nearer one has the smaller z.
  EXPECT_LT(rm->CheckPoints[0].item->position().z, rm->CheckPoints[1].item->position().z);
  ASSERT_EQ(rm->RacePaths.size(), 1u);
  EXPECT_EQ(rm->FirstPathIndex, 0);
  // The end index is one past the last node, so the race's stretch of path is read as first <= i <
  // last.
  EXPECT_EQ(rm->LastPathIndex, static_cast<int>(rm->RacePaths[0].nodes.size()));
  ASSERT_EQ(rm->SpawnPoints.size(), 1u);
  EXPECT_NE(rm->EndWall, nullptr);
}

// A layout changed after it was made (or made by other code) is checked the same way.
TEST_F(RaceLayoutBuilderTest, VerifyRefusesOpponentsOutsideArcadeAndCheckPointsWithoutBonus) {
  // Breaks one good layout in two ways, one after the other. The first Verify shows that it passes
  // untouched, so each later refusal comes from the change made just before it.
  GameObject* root = BuildGood();
  ASSERT_NE(root, nullptr);
  std::string error;
  EXPECT_TRUE(RaceLayoutBuilder::Verify(*root, ModeType::Classic, "race/Classic/1", error)) << error;
  auto* rm = root->GetComponent<RaceManager_QV>();
  rm->Opponents.push_back({AssetReference{"car/1"}, "Rex"});
  EXPECT_FALSE(RaceLayoutBuilder::Verify(*root, ModeType::Classic, "race/Classic/1", error));
  EXPECT_NE(error.find("race layout race/Classic/1"), std::string::npos) << error;
  EXPECT_NE(error.find("only Arcade layouts may have opponents"), std::string::npos) << error;
  // The opponent has to go first, or the next Verify could still refuse the layout for it and the
  // trigger count would not be tested.
  rm->Opponents.clear();
  // A third trigger tagged as a check point, with no entry in CheckPoints: three against two.
  GameObject* extra = GameObject::Create("CheckPoint_extra", &root->transform());
  extra->tag = "CheckPoint";
  extra->AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetIsTrigger(true); });
  EXPECT_FALSE(RaceLayoutBuilder::Verify(*root, ModeType::Classic, "race/Classic/1", error));
  EXPECT_NE(error.find("3 check-point triggers but only 2 CheckPoints entries"), std::string::npos) << error;
}

// Files refused at start-up stay refused when the race asks for them: the asset fails, naming the layout,
// and nothing is made.
TEST_F(RaceLayoutBuilderTest, BrokenLayoutFilesFailLoudlyAndMakeNothing) {
  testing::TempDataFolder folder;
  std::filesystem::create_directories(folder.File("tracks/layouts"));
  // The environment's file is copied in unchanged, so that it registers as one of the two working
  // prefabs counted below.
  std::filesystem::copy_file(std::string(HOVERLINE_SOURCE_DIR) + "/data/tracks/arcade.json",
                             folder.File("tracks/arcade.json"));
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before RegisterAll reads them.
  std::ofstream(folder.File("tracks/layouts/Classic_1.json"))
      << StuntLayout("race/Classic/1", R"({"Opponents": [{"Car": "car/2", "PlayerName": "Nova"}]})");
  std::ofstream(folder.File("tracks/layouts/Classic_2.json"))
      << StuntLayout("race/Classic/2", R"({"isCheckPoints": true, "CheckPoints": [5]})");
  std::ofstream(folder.File("tracks/layouts/Classic_3.json")) << StuntLayout("race/Classic/3", kTwoBonuses);
  std::vector<std::string> log;
  Debug::CaptureInto(&log);
  int working = TrackPrefabs::RegisterAll(folder.File("tracks"));
  EXPECT_EQ(working, 2) << "the environment and Classic_3";
  ASSERT_EQ(TrackPrefabs::Problems().size(), 2u);
  EXPECT_NE(TrackPrefabs::Problems()[0].find("race/Classic/1 is a Classic layout"), std::string::npos);
  EXPECT_NE(TrackPrefabs::Problems()[1].find("2 check-point triggers but only 1 CheckPoints entries"),
            std::string::npos);
  EXPECT_EQ(log.size(), 2u) << "each refusal is reported at start-up";
  for (const char* key : {"race/Classic/1", "race/Classic/2"}) {
    log.clear();
    // A refused layout keeps its key, so a request for it fails with the layout's own reason and
    // not as an unknown key.
    ASSERT_TRUE(Assets::IsRegistered(key));
    InstantiateHandle h = Assets::InstantiateAsync(AssetReference{key});
    Frames(2);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(h.Result(), nullptr) << key;
    // The load fails with the reason, for the race to report; nothing is logged a second time.
    EXPECT_NE(h.Error().find(key), std::string::npos) << key << " is named when the race asks for it";
    EXPECT_TRUE(log.empty()) << log.front();
  }
  // The sound layout registered beside the two broken ones still builds, so one refusal does not
  // spoil the rest.
  InstantiateHandle good = Assets::InstantiateAsync(AssetReference{"race/Classic/3"});
  Frames(2);
  EXPECT_NE(good.Result(), nullptr);
  // The capture was given the address of a local vector, so it is taken off before that vector
  // goes out of scope.
  Debug::CaptureInto(nullptr);
  // Registration is reached through static calls and so outlives this test; the real tracks are
  // registered again in place of those from the temporary folder.
  TrackPrefabs::RegisterAll(std::string(HOVERLINE_SOURCE_DIR) + "/data/tracks");
}

}  // namespace
}  // namespace hl
