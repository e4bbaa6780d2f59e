/*
 * Builds a small track from JSON and checks the result by its components, by rays cast against it
 * and by bodies driven into it. The fixture parses the text, lets one TrackBuilder lay the
 * geometry and then place the objects, and keeps what both steps record in a single BuiltTrack.
 * Transforms have to be synced to the physics world after building, or the rays would not meet the
 * new colliders. A derived fixture repeats the build with the collision mesh cut into small parts.
 * The tests for rolling road and for refused objects parse tracks of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The track shared by most tests here; their distances are read off it. The first straight ends at
// 200 m, where the gap begins. Nodes stand at 5, 35, 65 and so on, which is why later cases ask
// for 95, 125 or 185 m. The checkpoints are listed at 120 before 60 on purpose of the order check,
// and the first ramp is tied to gap 0 and not to a distance. Changing a piece moves everything
// after it.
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
    // The builder takes a parsed description, so it is held by pointer and made only once the
    // parse has succeeded.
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

// Checks what each object of the fixture turns into: how many triggers carry its tag, and whether
// the component that answers them is there and wired up.
TEST_F(TrackBuilderTest, EveryTriggerHasItsTagLayerAndComponent) {
  auto byTag = Triggers();
  for (const auto& [tag, list] : byTag)
    for (BoxCollider* b : list) EXPECT_EQ(b->gameObject()->layer, GameLayers::kIgnoreRaycast) << tag;
  // Checks the number of triggers with a tag and returns them for a closer look. A missing tag
  // gives an empty list, so the count fails here and the caller's loop simply does not run.
  auto has = [&](const char* tag, std::size_t n) {
    EXPECT_EQ(byTag[tag].size(), n) << tag;
    return byTag[tag];
  };
  for (BoxCollider* b : has("CheckPoint", 2)) EXPECT_NE(b->GetComponent<CheckPoint_QV>(), nullptr);
  has("Finish", 1);
  has("DriftStart", 1);
  has("DriftEnd", 1);
  // One rain object gives two triggers with the same tag, one for each end, whereas a drift has a
  // tag of its own for start and end.
  has("RainTrigger", 2);
  // No object in the fixture asks for this trigger; the builder adds it by itself.
  has("Revive", 1);
  // Both ends of the range count: from 260 to 300 every 10 m makes coins at 260, 270, 280, 290 and
  // 300.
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
    // Kinematic bodies are not moved by gravity or by being pushed, so the pieces stand as a board
    // until something changes that.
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
    // The generator and its behaviour each hold a reference to the obstacle, and both have to mean
    // the same object.
    EXPECT_EQ(gen->behaviour->dynamicref, &gen->dynamicRef->transform());
    EXPECT_EQ(gen->behaviour->DPath.size(), 3u);
    EXPECT_FALSE(gen->dynamicRef->activeSelf()) << "the obstacle shows up when the player arrives";
  }
  auto lips = has("JumpStunt", 2);
  int mega = 0;
  for (BoxCollider* b : lips) {
    // Asking for the base type finds the trigger of either ramp; the cast below then tells the
    // mega ramp's from the plain one, and each must carry the numbers of its own stunt entry.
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
  // The second check point has to be the one at 120 m. Had the file's order been kept, it would be
  // the one at 60 m, and its z could not lie more than a metre beyond that of the spline at 60.
  EXPECT_LT(builder->spline().At(60).pos.z + 1.0f, built.checkPoints[1]->position().z);
  ASSERT_NE(built.finish, nullptr);
  ASSERT_NE(built.endWall, nullptr);
  ASSERT_EQ(built.spawnPoints.size(), 1u);
}

// Walks the nodes as a car would and checks their numbering, spacing and height, with rays cast
// along each node's own down.
TEST_F(TrackBuilderTest, NodesAreInOrderReachableAndAboveTheRoad) {
  ASSERT_GE(built.nodes.size(), 10u);
  // Distances run along the spline. The gap begins where the 200 m straight ends, and as it also
  // drops 1 m it takes up a little more than its 8 m.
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
      // The straight line between two nodes is never longer than the road between them, so nodes
      // set 30 m apart pass with room to spare.
      EXPECT_LT(Vec3::Distance(n->transform().position(), built.nodes[i - 1]->transform().position()), 60.0f);
    }
    // The car floats along its own down, which on the loop is not the world's.
    Transform& t = n->transform();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(t.position(), -t.up(), hit, 4.0f, GameLayers::kGroundMask)) << "node " << i;
    EXPECT_NEAR(hit.distance, TrackBuilder::kNodeHeight, 0.15f);
    // A cosine above 0.95 allows a tilt of about 18 degrees between the road and the node.
    EXPECT_GT(glm::dot(hit.normal, t.up()), 0.95f) << "the road faces the node " << i;
    if (builder->spline().InHover(d)) {
      ++hover;
      EXPECT_TRUE(n->NotForRespawn) << "a car is never put back upside down";
    }
  }
  // Without this the respawn check above could pass merely because no node lay on such a stretch.
  EXPECT_GE(hover, 2);
}

// A road too large for one Bullet triangle tree goes to it in parts: here the fixture's road, cut into parts
// of a few dozen triangles, carries every node at hover height as the whole road does.
class TrackBuilderInPartsTest : public TrackBuilderTest {
 protected:
  void SetUp() override {
    // The size has to be set before the base SetUp, since that is where the meshes are built and
    // cut.
    MeshCollider::SetTrianglesPerPart(kPart);
    TrackBuilderTest::SetUp();
  }
  void TearDown() override {
    // The size is a static setting shared by all mesh colliders, so the normal one is put back or
    // later tests would build with tiny parts.
    MeshCollider::SetTrianglesPerPart(MeshCollider::kMaxTrianglesPerPart);
    TrackBuilderTest::TearDown();
  }
  static constexpr int kPart = 48;
};

TEST_F(TrackBuilderInPartsTest, TheRoadInPartsCarriesEveryNode) {
  std::vector<MeshCollider*> meshes;
  root->GetComponentsInChildren<MeshCollider>(meshes, true);
  int largest = 0;
  for (MeshCollider* m : meshes) largest = std::max(largest, m->triangleCount());
  // More than 4 x 48 = 192 triangles can't fit in four parts, so the road has at least five and
  // the rays below really test a divided mesh.
  ASSERT_GT(largest, 4 * kPart) << "the road is cut into several parts";
  ASSERT_GE(built.nodes.size(), 10u);
  for (std::size_t i = 0; i < built.nodes.size(); ++i) {
    Transform& t = built.nodes[i]->transform();
    RaycastHit hit;
    // A part left out or put in the wrong place would show here as a node with no road, or with
    // road at the wrong distance.
    ASSERT_TRUE(Physics::Raycast(t.position(), -t.up(), hit, 4.0f, GameLayers::kGroundMask)) << "node " << i;
    EXPECT_NEAR(hit.distance, TrackBuilder::kNodeHeight, 0.15f) << "node " << i;
  }
}

// Looks at nodes before, at and after the two jumps and compares two things the builder decides
// for each: whether a car may be put back there, and how high its trigger reaches.
TEST_F(TrackBuilderTest, AroundAJumpNodesCountCarsInTheAirAndNeverPutOneBackShortOfIt) {
  // The gap runs from 200 to 208.5 m, the lip of its ramp starts at 185.7 m, a mega ramp stands at 230 to
  // 250 m. A car put back in the run-up would be too slow for the jump; cars come down up to 60 m past it.
  struct Case {
    // Must be the distance of an actual node, so 5 plus a multiple of 30; any other value finds
    // none and fails the case.
    float distance;
    bool respawn;  // a car may be put back here
    bool tall;     // the trigger reaches high over the road
  };
  // At 95 m the run-up has not begun. 125 and 185 m lie in it, and 185 is so near the lip that its
  // trigger is already tall. 215 m is past the gap and 245 m is on the mega ramp, both with tall
  // triggers, but only the first takes a car back. At 275 m both jumps are behind and the node is
  // an ordinary one again.
  const Case cases[] = {
      {95.0f, true, false}, {125.0f, false, false}, {185.0f, false, true},
      {215.0f, true, true}, {245.0f, false, true},  {275.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    Node* node = nullptr;
    for (std::size_t i = 0; i < built.nodes.size(); ++i)
      if (std::abs(built.nodeDistances[i] - c.distance) < 0.01f) node = built.nodes[i];
    ASSERT_NE(node, nullptr);
    // The table says where a car may be put back and the node says where it may not, hence the
    // negation.
    EXPECT_EQ(node->NotForRespawn, !c.respawn);
    BoxCollider* trigger = node->gameObject()->GetComponent<BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    // The node floats at hover height; its trigger reaches from below the road to its top.
    const float top = TrackBuilder::kNodeHeight + trigger->center().y + 0.5f * trigger->size().y;
    const float bottom = TrackBuilder::kNodeHeight + trigger->center().y - 0.5f * trigger->size().y;
    EXPECT_LT(bottom, 0.0f);
    if (c.tall)
      EXPECT_GT(top, 30.0f);
    else
      EXPECT_LT(top, 10.0f);
  }
}

// Drops a box on the road at speed and checks that it has not passed through. At 60 m/s a step of
// 0.02 s moves it 1.2 m, while it is only 0.65 m high, so it could be above the road in one step
// and wholly below it in the next.
TEST_F(TrackBuilderTest, ACarComingDownHardAfterTheGapStaysOnTheRoad) {
  // Falling at 60 m/s a car moves more than its own height in one step: past the gap it meets solid road.
  struct Case {
    float distance;
  };
  for (const Case& c : {Case{212.0f}, Case{240.0f}, Case{300.0f}}) {
    SCOPED_TRACE(c.distance);
    TrackFrame f = builder->spline().At(c.distance);
    GameObject* box = GameObject::Create("FallingCar");
    box->transform().SetPosition(f.pos + Vec3::up * 3.0f);
    box->AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({1.8f, 0.65f, 3.8f}); });
    Rigidbody* body = box->AddComponentWith<Rigidbody>([](Rigidbody& rb) { rb.SetMass(1200.0f); });
    Physics::SyncTransforms();
    body->SetVelocity(f.forward * 40.0f + Vec3::down * 60.0f);
    // Ten steps make 0.2 s: 8 m forwards at 40 m/s, which is why the height is compared with the
    // road 8 m further on. With nothing to stop it the box would fall 12 m from its start 3 m up
    // and end about 9 m under the road, far below the limit of -0.5.
    for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
    EXPECT_GT(glm::dot(box->transform().position() - builder->spline().At(c.distance + 8.0f).pos, Vec3::up),
              -0.5f)
        << "the car went through the road";
    Destroy(box);
    // One more frame lets the removal go through before the next box is made.
    engine.Frame(0.02f);
  }
}

TEST_F(TrackBuilderTest, ARollingRoadFacesTheCarHoveringOverIt) {
  // Half a turn of roll in 80 m: a hovering car sees the road's own up under it, not the tilt of triangles
  // spanning the whole twisted width (up to 25 degrees forwards or backwards here).
  TrackDesc rolled;
  std::string error;
  // The start is 600 m off to the side because SetUp has already built the fixture's track in the
  // same physics world, and a ray must not meet that road instead.
  ASSERT_TRUE(TrackLoader::ParseTrackText(
      R"({"style": "sky", "start": {"pos": [600, 0, 0]}, "defaults": {"width": 16},
          "pieces": [{"straight": 40}, {"roll": 180, "length": 80}, {"straight": 40}]})",
      "rolled.json", rolled, error))
      << error;
  TrackBuilder b(rolled);
  BuiltTrack out;
  GameObject* holder = GameObject::Create("Rolled");
  b.BuildGeometry(&holder->transform(), out);
  Physics::SyncTransforms();
  // The roll takes up the road from 40 to 120 m; the samples run from 45 to about 119 m, inside
  // it.
  for (float d = 45.0f; d < 120.0f; d += 3.7f) {
    for (float offset : {-3.0f, 0.0f, 3.0f}) {
      SCOPED_TRACE(::testing::Message() << d << " m, " << offset << " m to the right");
      TrackFrame f = b.spline().At(d);
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(f.pos + f.right * offset + f.up * 1.4f, -f.up, hit, 4.0f,
                                   GameLayers::kGroundMask));
      // Off the centre the road's up truly leans along the road by the twist (radians a metre) times the
      // offset; the mesh follows the roll in steps of a few degrees.
      const float twist =
          Vec3::Angle(b.spline().At(d + 0.5f).up, b.spline().At(d - 0.5f).up) * Mathf::Deg2Rad;
      // At 3 m from the centre that twist gives atan(0.039 x 3), a lean of about 6.7 degrees, so
      // the normal may tip up to 11.7 degrees along the road. On the centre line the lean is zero
      // and only the 5 degrees remain.
      const float lean = std::atan(twist * std::abs(offset)) * Mathf::Rad2Deg;
      const float along = std::asin(std::abs(glm::dot(hit.normal, f.forward))) * Mathf::Rad2Deg;
      EXPECT_LT(along, lean + 5.0f);
      // The whole angle also takes in the tilt across the road, so it is allowed one further step
      // of the mesh's turn.
      EXPECT_LT(Vec3::Angle(hit.normal, f.up), lean + 5.0f + TrackBuilder::kMeshTurnDeg);
    }
  }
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
  // A point inside the gap. The ray goes 30 m down, so neither road nor any other ground may lie
  // beneath the jump.
  TrackFrame mid = builder->spline().At(204.0f);
  EXPECT_FALSE(Physics::Raycast(mid.pos + Vec3::up * 2.0f, Vec3::down, 30.0f, GameLayers::kGroundMask))
      << "no road inside the gap";
  // A ray across the road from its centre stops on the wall at the deck's edge.
  TrackFrame f = builder->spline().At(100.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(f.pos + f.up * 0.4f, f.right, hit, 20.0f, GameLayers::Bit(GameLayers::kWall)));
  // Half of the fixture's 14 m width plus 1.2 m puts the wall 8.2 m from the centre, give or take
  // 0.2 m.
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
    // Starts 8 m short of the board, facing along the road and level with its pieces.
    car->transform().SetPositionAndRotation(f.pos + f.up * 1.6f - f.forward * 8.0f,
                                            Quat::LookRotation(f.forward, f.up));
    car->AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({1.8f, 0.8f, 3.8f}); });
    Rigidbody* body = car->AddComponentWith<Rigidbody>([](Rigidbody& rb) {
      rb.SetMass(1200.0f);
      // Without gravity the box keeps its height, so only the board can keep it from going on.
      rb.useGravity = false;
    });
    body->SetVelocity(f.forward * 15.0f);
    Frames(60);
    // Measured along the road from the board: the car starts at -8, a value above 5 means it is
    // well through, and one below 0 means its centre never got there.
    const float along = glm::dot(car->transform().position() - f.pos, f.forward);
    if (c.passes)
      EXPECT_GT(along, 5.0f) << "layer " << c.layer << " drives through the board";
    else
      EXPECT_LT(along, 0.0f) << "layer " << c.layer << " is held up by the board";
    Destroy(car);
    // The frame clears the old car away, so the next one starts on an empty road.
    Frames(1);
  }
}

// Gives the builder one unfit object at a time and checks that it refuses, naming the file, the
// object and the field at fault.
TEST_F(TrackBuilderTest, ObjectsThatDoNotFitAreRefusedByName) {
  struct Case {
    const char* object;
    const char* expect;
  };
  // The track is about 358 m long: 200 m of road, a gap of 8 and 150 more. So 600 and 9000 m lie
  // past its end and 204 m falls inside the gap. Gaps are numbered from 0, so with a single gap,
  // number 3 does not exist. Each text holds one object, which is why every index is 0.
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
    // The text itself has to parse; these faults only show once the objects are set against the
    // track.
    ASSERT_TRUE(TrackLoader::ParseTrackText(text, "bad.json", broken, error)) << error;
    TrackBuilder b(broken);
    BuiltTrack out;
    GameObject* holder = GameObject::Create("Holder");
    EXPECT_FALSE(b.PlaceObjects(broken.objects, broken.source, &holder->transform(), out, error)) << c.object;
    EXPECT_NE(error.find(c.expect), std::string::npos) << "expected '" << c.expect << "' in: " << error;
    // Searching backwards from position 0 can only match at the very start, so the message must
    // begin with the file's name.
    EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace hl
