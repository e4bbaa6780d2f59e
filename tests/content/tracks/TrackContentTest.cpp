// The authored tracks: every race key of data/modes.json builds headless through the asset system, with
// nodes in reach of each other over road, its spawn points, finish and EndWall, under the triangle budget,
// and with what the level's rules and mission need.
#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <sstream>

#include "TestEngine.h"
#include "content/GameLayers.h"
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackPrefabs.h"
#include "platform/assets/Assets.h"
#include "platform/core/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "progress/ModeCatalog.h"
#include "race/EnvironmentInfo.h"
#include "race/Node.h"
#include "race/RaceManager_QV.h"
#include "race/StuntTrigger.h"

namespace hl {
namespace {

const std::string kData = std::string(HOVERLINE_SOURCE_DIR) + "/data";

class TrackContentTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.AddSystem<AssetSystem>();
    engine.AddSystem<PhysicsWorld>();
    TrackPrefabs::RegisterAll(kData + "/tracks");
    std::string error;
    ASSERT_TRUE(modes.LoadFromFile(kData + "/modes.json", &error)) << error;
  }
  // Loads a prefab by its key and waits for it, for at most five frames. The result is null if the
  // load fails or is not done by then, so callers test it. The sync at the end lets rays meet the
  // new colliders at once.
  GameObject* Make(const std::string& key) {
    GameObject* made = nullptr;
    bool done = false;
    Assets::InstantiateAsync(AssetReference{key}, nullptr, [&](const InstantiateHandle& h) {
      done = true;
      made = h.Result();
    });
    for (int i = 0; i < 5 && !done; ++i) Frames(1);
    Physics::SyncTransforms();
    return made;
  }
  // Counts colliders and not objects: an object with two colliders counts twice, and one with none
  // is not seen.
  int CountTagged(const GameObject& root, const char* tag) {
    std::vector<Collider*> colliders;
    root.GetComponentsInChildren<Collider>(colliders, true);
    int n = 0;
    for (Collider* c : colliders) n += c->gameObject()->CompareTag(tag);
    return n;
  }
  // Consecutive nodes within reach, each floating over road along its own down.
  void ExpectReachable(const std::vector<Transform*>& nodes, const std::string& key) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      RaycastHit hit;
      EXPECT_TRUE(Physics::Raycast(nodes[i]->position(), -nodes[i]->up(), hit, 4.0f, GameLayers::kGroundMask))
          << key << " node " << i << " has no road under it";
      if (i > 0) {
        EXPECT_LT(Vec3::Distance(nodes[i]->position(), nodes[i - 1]->position()), 80.0f)
            << key << " node " << i;
      }
    }
  }
  ModeCatalog modes;
};

// Builds the shared environment and then each race of each mode in turn, and checks every layout
// against its own rules and its secondary mission. The figures gathered on the way are printed as
// a table at the end.
TEST_F(TrackContentTest, EveryRaceOfEveryModeBuilds) {
  // The message is only put together when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(TrackPrefabs::Problems().empty()) << TrackPrefabs::Problems().front();
  // Starts from an empty list, so the diagnostics reported at the end come from the building done
  // here.
  Debug::ClearDiagnostics();
  GameObject* env = Make(TrackPrefabs::kEnvironmentKey);
  ASSERT_NE(env, nullptr);
  auto* info = env->GetComponent<EnvironmentInfo>();
  ASSERT_NE(info, nullptr);
  std::vector<Transform*> envNodes;
  for (Node* n : info->nodes) envNodes.push_back(&n->transform());
  ExpectReachable(envNodes, "environment/Arcade");
  int envTriangles = TrackBuilder::CountTriangles(*env);
  EXPECT_LT(envTriangles, 20000);
  std::ostringstream table;
  table << "environment/Arcade: " << info->nodes.size() << " nodes, " << envTriangles << " triangles\n";

  for (const auto& mode : modes.Modes()) {
    // An Arcade race has its path in the environment and names a stretch of that node list, while
    // the other modes bring one path of their own. The node checks below work on whichever list
    // was picked.
    bool arcade = mode->Type == ModeType::Arcade;
    for (std::size_t level = 0; level < mode->Races.size(); ++level) {
      const Race& race = mode->Races[level];
      const std::string& key = race.race.key;
      SCOPED_TRACE(key);
      ASSERT_TRUE(Assets::IsRegistered(key));
      GameObject* layout = Make(key);
      ASSERT_NE(layout, nullptr);
      auto* rm = layout->GetComponent<RaceManager_QV>();
      ASSERT_NE(rm, nullptr);
      std::vector<Transform*> nodes;
      if (arcade) {
        ASSERT_LE(rm->LastPathIndex, static_cast<int>(info->nodes.size()));
        ASSERT_GE(rm->LastPathIndex - rm->FirstPathIndex, 10);
        // The last index is not part of the stretch: 0 to 40 means nodes 0 to 39, so it may equal
        // the number of nodes but not pass it.
        for (int i = rm->FirstPathIndex; i < rm->LastPathIndex; ++i) nodes.push_back(envNodes[i]);
      } else {
        ASSERT_EQ(rm->RacePaths.size(), 1u);
        nodes = rm->RacePaths[0].nodes;
        EXPECT_TRUE(rm->Opponents.empty());
        EXPECT_EQ(rm->winFactor, WinFactor::Timer);
      }
      ExpectReachable(nodes, key);
      // One place for each opponent and one more for the player.
      EXPECT_GE(rm->SpawnPoints.size(), rm->Opponents.size() + 1);
      EXPECT_NE(rm->EndWall, nullptr);
      EXPECT_EQ(CountTagged(*layout, "Finish"), 1);
      EXPECT_EQ(CountTagged(*layout, "CheckPoint"), static_cast<int>(rm->CheckPoints.size()));
      if (rm->winFactor == WinFactor::FinishingFirst) {
        EXPECT_GE(rm->Opponents.size(), 3u);
      }
      if (rm->isTimeElimination) {
        EXPECT_GE(rm->Opponents.size(), rm->eliminationTimes.size());
      }
      // What the level's secondary mission needs is on the track.
      float target = race.secondaryMissionTargetValue1;
      std::vector<StuntTrigger*> stunts;
      layout->GetComponentsInChildren<StuntTrigger>(stunts, true);
      switch (race.secondaryMissionType) {
        case SecondaryMissionType::CoinsCollection:
          // Three coins more than the mission asks for, so the player may miss a few: a target of
          // 20 needs 23 on the track.
          EXPECT_GE(CountTagged(*layout, "Coin"), target + 3);
          break;
        case SecondaryMissionType::StuntsPerformed:
          EXPECT_GE(stunts.size(), target);
          break;
        case SecondaryMissionType::DestroyHurdle:
          // A board has 8 pieces, so dividing the colliders by 8 gives the number of boards, and
          // one board is enough for every two hurdles of the target. With a target of 5 the limit
          // is 2.5: 24 colliders make 3 boards and pass, 16 make 2 and fail.
          EXPECT_GE(CountTagged(*layout, "Hurdle") / 8, target / 2);
          break;
        case SecondaryMissionType::DestroyOpponent:
          EXPECT_GE(rm->Opponents.size(), target);
          break;
        case SecondaryMissionType::RampJumps: {
          int ramps = 0;
          // Ramps are known by name and only looked for among the layout's direct children;
          // renaming them or moving them deeper would bring the count to zero.
          for (int i = 0; i < layout->transform().childCount(); ++i)
            ramps += layout->transform().GetChild(i)->gameObject()->name.find("Ramp_") != std::string::npos;
          EXPECT_GE(ramps, target);
          break;
        }
        default:
          break;
      }
      int triangles = TrackBuilder::CountTriangles(*layout);
      EXPECT_LT(triangles, 20000);
      // Adds up straight lines from node to node, so bends come out a little short; the figure is
      // for the table only and nothing is checked against it.
      float length = 0.0f;
      for (std::size_t i = 1; i < nodes.size(); ++i)
        length += Vec3::Distance(nodes[i]->position(), nodes[i - 1]->position());
      table << key << ": " << nodes.size() << " nodes over " << std::lround(length) << " m, "
            << rm->SpawnPoints.size() << " spawn points, " << rm->Opponents.size() << " opponents, "
            << triangles << " triangles\n";
      // Each layout is released before the next is made, or rays for one race could hit the road
      // of another. The environment stays, since the Arcade nodes belong to it.
      Assets::ReleaseInstance(layout);
      Frames(1);
    }
  }
  std::cout << table.str();
  // Turns each message logged while building into a failure, so a track that builds with
  // complaints does not pass.
  for (const std::string& d : Debug::Diagnostics()) ADD_FAILURE() << "diagnostic while building: " << d;
}

// A hover car rides about 1.5 m over the road with its body up to 0.7 m above that: the circuit's walls must
// reach higher, or a nudge from an opponent puts a car over them and off into the fields.
TEST_F(TrackContentTest, TheArcadeWallsStandAboveAHoveringCar) {
  GameObject* env = Make(TrackPrefabs::kEnvironmentKey);
  ASSERT_NE(env, nullptr);
  auto* info = env->GetComponent<EnvironmentInfo>();
  ASSERT_NE(info, nullptr);
  ASSERT_FALSE(info->nodes.empty());
  // 1.5 m of hover and 0.7 m of body make 2.2 m; 0.1 m is added as a margin.
  constexpr float kCarTop = 2.3f;
  for (std::size_t i = 0; i < info->nodes.size(); i += 3) {
    const Transform& node = info->nodes[i]->transform();
    RaycastHit road;
    ASSERT_TRUE(Physics::Raycast(node.position(), -node.up(), road, 6.0f, GameLayers::kGroundMask)) << i;
    // The height is taken from the road under the node, not from the node, which itself floats
    // above the road.
    const Vector3 carTop = road.point + node.up() * kCarTop;
    // The ray goes sideways at roof height and has to meet a wall within 20 m; a wall lower than
    // the roof is passed over and fails the node on that side.
    for (float side : {-1.0f, 1.0f})
      EXPECT_TRUE(Physics::Raycast(carTop, node.right() * side, 20.0f, GameLayers::Bit(GameLayers::kWall)))
          << "node " << i << ": a car's roof clears the wall on the " << (side < 0 ? "left" : "right");
  }
}

// Between them the Arcade layouts use every rule of the race.
TEST_F(TrackContentTest, ArcadeLayoutsCoverEveryRule) {
  // Gathers over all Arcade races which rules occur at least once; no single layout has to use
  // them all.
  GameObject* env = Make(TrackPrefabs::kEnvironmentKey);
  ASSERT_NE(env, nullptr);
  bool finishingFirst = false, countdown = false, checkPoints = false, elimination = false;
  for (const Race& race : modes.Find(ModeType::Arcade)->Races) {
    GameObject* layout = Make(race.race.key);
    ASSERT_NE(layout, nullptr) << race.race.key;
    auto* rm = layout->GetComponent<RaceManager_QV>();
    // A rule only counts together with what it works on: finishing first needs opponents, a
    // countdown needs a time, check points need entries, and elimination needs both times and
    // opponents. A flag set on its own leaves the result false.
    finishingFirst |= rm->winFactor == WinFactor::FinishingFirst && !rm->Opponents.empty();
    countdown |= rm->isReverseTimer && rm->TimeRequired > 0;
    checkPoints |= rm->isCheckPoints && !rm->CheckPoints.empty();
    elimination |= rm->isTimeElimination && !rm->eliminationTimes.empty() && !rm->Opponents.empty();
    for (const Opponent& o : rm->Opponents) {
      // Matches only at the start of the key, so each opponent's car must come from the "car/"
      // keys.
      EXPECT_EQ(o.Car.key.rfind("car/", 0), 0u);
      EXPECT_FALSE(o.PlayerName.empty());
    }
  }
  EXPECT_TRUE(finishingFirst);
  EXPECT_TRUE(countdown);
  EXPECT_TRUE(checkPoints);
  EXPECT_TRUE(elimination);
}

}  // namespace
}  // namespace hl
