#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestEngine.h"
#include "content/GameLayers.h"
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackLoader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "race/CheckPoint_QV.h"
#include "race/DynamicBehaviour.h"
#include "race/DynamicsEventGenerator.h"
#include "race/MRStuntTriger.h"
#include "race/NitroScript.h"
#include "race/Node.h"
#include "race/PhysicalObjectHandler.h"
#include "race/Pickable.h"
#include "race/TargetBoardBreakable.h"
#include "vehicles/EnemyBoost.h"

namespace hl {
namespace {

const char* kFixture = R"({
  "style": "sky", "sky": "Night", "defaults": {"width": 14, "wallLeft": 1, "wallRight": 1},
  "pieces": [{"straight": 200}, {"gap": 8, "drop": 1}, {"straight": 150}, {"loop": 25, "shift": 20},
             {"straight": 80}],
  "objects": [
    {"type": "nodes", "from": 5, "to": 500, "every": 30},
    {"type": "spawn", "at": 30},
    {"type": "checkpoint", "at": 120}, {"type": "checkpoint", "at": 60},
    {"type": "finish", "at": 480}, {"type": "endwall", "at": 500},
    {"type": "drift", "from": 40, "to": 90}, {"type": "rain", "from": 100, "to": 150},
    {"type": "ramp", "gap": 0, "length": 14, "height": 3,
     "stunt": {"SpeedThreshold": 45, "Min_StuntTime": 0.7, "Max_StuntTime": 1.3, "StuntSpeed": 2}},
    {"type": "ramp", "at": 230, "length": 20, "height": 6, "mega": true, "stunt": {"SpeedThreshold": 50}},
    {"type": "coins", "from": 260, "to": 300, "every": 10},
    {"type": "nitro", "at": 320}, {"type": "board", "at": 340}, {"type": "props", "at": 355, "count": 6},
    {"type": "obstacle", "at": 460}, {"type": "boost", "at": 310}
  ]
})";

class TrackBuilderTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.AddSystem<PhysicsWorld>();
    std::string error;
    ASSERT_TRUE(TrackLoader::ParseTrackText(kFixture, "fixture.json", desc, error)) << error;
    builder = std::make_unique<TrackBuilder>(desc);
    root = GameObject::Create("Track");
    builder->BuildGeometry(&root->transform(), built);
    ASSERT_TRUE(builder->PlaceObjects(desc.objects, desc.source, &root->transform(), built, error)) << error;
    Physics::SyncTransforms();
  }
  // Every trigger under the root, by tag.
  std::map<std::string, std::vector<BoxCollider*>> Triggers() {
    std::vector<BoxCollider*> boxes;
    root->GetComponentsInChildren<BoxCollider>(boxes, true);
    std::map<std::string, std::vector<BoxCollider*>> byTag;
    for (BoxCollider* b : boxes)
      if (b->isTrigger()) byTag[b->gameObject()->tag].push_back(b);
    return byTag;
  }
  TrackDesc desc;
  std::unique_ptr<TrackBuilder> builder;
  GameObject* root = nullptr;
  BuiltTrack built;
};

TEST_F(TrackBuilderTest, EveryTriggerHasItsTagLayerAndComponent) {
  auto byTag = Triggers();
  for (const auto& [tag, list] : byTag)
    for (BoxCollider* b : list) EXPECT_EQ(b->gameObject()->layer, GameLayers::kIgnoreRaycast) << tag;
  auto has = [&](const char* tag, std::size_t n) {
    EXPECT_EQ(byTag[tag].size(), n) << tag;
    return byTag[tag];
  };
  for (BoxCollider* b : has("CheckPoint", 2)) EXPECT_NE(b->GetComponent<CheckPoint_QV>(), nullptr);
  has("Finish", 1);
  has("DriftStart", 1);
  has("DriftEnd", 1);
  has("RainTrigger", 2);
  has("Revive", 1);
  for (BoxCollider* b : has("Coin", 5)) {
    ASSERT_NE(b->GetComponent<Pickable>(), nullptr);
    EXPECT_EQ(b->GetComponent<Pickable>()->pickableType, PickableType::Coins);
  }
  for (BoxCollider* b : has("Nitro", 1)) EXPECT_NE(b->GetComponent<NitroScript>(), nullptr);
  for (BoxCollider* b : has("Boost", 1)) EXPECT_NE(b->GetComponent<EnemyBoost>(), nullptr);
  for (BoxCollider* b : has("Breakable", 1)) {
    auto* board = b->GetComponent<TargetBoardBreakable>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->allRigidBodies.size(), 8u);
    for (Rigidbody* rb : board->allRigidBodies) EXPECT_TRUE(rb->isKinematic());
    EXPECT_NE(board->BreakSound, nullptr);
  }
  for (BoxCollider* b : has("PropZone", 1)) {
    auto* zone = b->GetComponent<PhysicalObjectHandler>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->RigidBodies.size(), 6u);
    EXPECT_EQ(zone->AreaCollider, b->gameObject());
  }
  for (BoxCollider* b : has("ObstacleTrigger", 1)) {
    auto* gen = b->GetComponent<DynamicsEventGenerator>();
    ASSERT_NE(gen, nullptr);
    ASSERT_NE(gen->behaviour, nullptr);
    EXPECT_EQ(gen->behaviour->dynamicref, &gen->dynamicRef->transform());
    EXPECT_EQ(gen->behaviour->DPath.size(), 3u);
    EXPECT_FALSE(gen->dynamicRef->activeSelf()) << "the obstacle shows up when the player arrives";
  }
  auto lips = has("JumpStunt", 2);
  int mega = 0;
  for (BoxCollider* b : lips) {
    auto* stunt = b->GetComponent<StuntTrigger>();
    ASSERT_NE(stunt, nullptr);
    if (auto* mr = dynamic_cast<MRStuntTriger*>(stunt)) {
      ++mega;
      EXPECT_NE(mr->CameraTransform, nullptr);
      EXPECT_EQ(mr->SpeedThreshold, 50);
    } else {
      EXPECT_EQ(stunt->SpeedThreshold, 45);
      EXPECT_FLOAT_EQ(stunt->Min_StuntTime, 0.7f);
      EXPECT_FLOAT_EQ(stunt->Max_StuntTime, 1.3f);
      EXPECT_EQ(stunt->StuntSpeed, 2);
    }
  }
  EXPECT_EQ(mega, 1);
  // Check points are numbered in driving order, whatever order the file lists them in.
  ASSERT_EQ(built.checkPoints.size(), 2u);
  EXPECT_LT(builder->spline().At(60).pos.z + 1.0f, built.checkPoints[1]->position().z);
  ASSERT_NE(built.finish, nullptr);
  ASSERT_NE(built.endWall, nullptr);
  ASSERT_EQ(built.spawnPoints.size(), 1u);
}

TEST_F(TrackBuilderTest, NodesAreInOrderReachableAndAboveTheRoad) {
  ASSERT_GE(built.nodes.size(), 10u);
  float gapStart = 200.0f, gapEnd = 208.5f;
  int hover = 0;
  for (std::size_t i = 0; i < built.nodes.size(); ++i) {
    Node* n = built.nodes[i];
    EXPECT_EQ(n->index, static_cast<int>(i));
    EXPECT_EQ(n->gameObject()->tag, "Node");
    float d = built.nodeDistances[i];
    EXPECT_FALSE(d > gapStart - 0.01f && d < gapEnd) << "node " << i << " hangs over the gap";
    if (i > 0) {
      EXPECT_GT(d, built.nodeDistances[i - 1]);
      EXPECT_LT(Vec3::Distance(n->transform().position(), built.nodes[i - 1]->transform().position()), 60.0f);
    }
    // The car floats along its own down, which on the loop is not the world's.
    Transform& t = n->transform();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(t.position(), -t.up(), hit, 4.0f, GameLayers::kGroundMask)) << "node " << i;
    EXPECT_NEAR(hit.distance, TrackBuilder::kNodeHeight, 0.15f);
    EXPECT_GT(glm::dot(hit.normal, t.up()), 0.95f) << "the road faces the node " << i;
    if (builder->spline().InHover(d)) {
      ++hover;
      EXPECT_TRUE(n->NotForRespawn) << "a car is never put back upside down";
    }
  }
  EXPECT_GE(hover, 2);
}

TEST_F(TrackBuilderTest, RoadWallsAndGapAreWhereTheyShouldBe) {
  Transform* road = root->transform().Find("Road");
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->gameObject()->layer, GameLayers::kGround);
  EXPECT_NE(road->gameObject()->GetComponent<MeshCollider>(), nullptr);
  Transform* walls = root->transform().Find("Walls");
  ASSERT_NE(walls, nullptr);
  EXPECT_EQ(walls->gameObject()->layer, GameLayers::kWall);
  EXPECT_EQ(walls->gameObject()->tag, "Wall");
  TrackFrame mid = builder->spline().At(204.0f);
  EXPECT_FALSE(Physics::Raycast(mid.pos + Vec3::up * 2.0f, Vec3::down, 30.0f, GameLayers::kGroundMask))
      << "no road inside the gap";
  // A ray across the road from its centre stops on the wall at the deck's edge.
  TrackFrame f = builder->spline().At(100.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(f.pos + f.up * 0.4f, f.right, hit, 20.0f, GameLayers::Bit(GameLayers::kWall)));
  EXPECT_NEAR(hit.distance, 0.5f * f.width + 1.2f, 0.2f);
  EXPECT_LT(TrackBuilder::CountTriangles(*root), 20000);
}

// A box the size of a car driven square at the board's pieces: only the opponent's layer passes.
TEST_F(TrackBuilderTest, ABoardStopsEveryCarButOpponents) {
  const TrackFrame f = builder->spline().At(340.0f);
  struct Case {
    int layer;
    bool passes;
  };
  for (const Case& c : {Case{GameLayers::kOpponent, true}, Case{GameLayers::kPlayer, false},
                        Case{GameLayers::kDefault, false}}) {
    GameObject* car = GameObject::Create("Car");
    car->layer = c.layer;
    car->transform().SetPositionAndRotation(f.pos + f.up * 1.6f - f.forward * 8.0f,
                                            Quat::LookRotation(f.forward, f.up));
    car->AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({1.8f, 0.8f, 3.8f}); });
    Rigidbody* body = car->AddComponentWith<Rigidbody>([](Rigidbody& rb) {
      rb.SetMass(1200.0f);
      rb.useGravity = false;
    });
    body->SetVelocity(f.forward * 15.0f);
    Frames(60);
    const float along = glm::dot(car->transform().position() - f.pos, f.forward);
    if (c.passes)
      EXPECT_GT(along, 5.0f) << "layer " << c.layer << " drives through the board";
    else
      EXPECT_LT(along, 0.0f) << "layer " << c.layer << " is held up by the board";
    Destroy(car);
    Frames(1);
  }
}

TEST_F(TrackBuilderTest, ObjectsThatDoNotFitAreRefusedByName) {
  struct Case {
    const char* object;
    const char* expect;
  };
  const Case cases[] = {
      {R"({"type": "coins", "from": 600, "to": 700})", "objects[0].from"},
      {R"({"type": "board", "at": 204})", "objects[0].at: 204 m is over a gap"},
      {R"({"type": "finish", "at": 9000})", "objects[0].at: 9000 m lies past the end"},
      {R"({"type": "ramp", "gap": 3})", "objects[0].gap: the track has only 1 gaps"},
      {R"({"type": "nitro", "point": 999})", "objects[0].point"},
      {R"({"type": "spawn", "at": 12, "count": 6})", "start grid"},
  };
  for (const Case& c : cases) {
    TrackDesc broken;
    std::string error;
    std::string text =
        std::string(R"({"style": "sky", "pieces": [{"straight": 200}, {"gap": 8}, {"straight": 150}],
        "objects": [)") +
        c.object + "]}";
    ASSERT_TRUE(TrackLoader::ParseTrackText(text, "bad.json", broken, error)) << error;
    TrackBuilder b(broken);
    BuiltTrack out;
    GameObject* holder = GameObject::Create("Holder");
    EXPECT_FALSE(b.PlaceObjects(broken.objects, broken.source, &holder->transform(), out, error)) << c.object;
    EXPECT_NE(error.find(c.expect), std::string::npos) << "expected '" << c.expect << "' in: " << error;
    EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace hl
