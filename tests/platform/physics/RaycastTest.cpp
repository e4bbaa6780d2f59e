/*
 * Checks rays and sphere overlaps against ground, boxes, triggers and round colliders, and the
 * layer names and masks that filter them. Layer names are static, so SetUp names layers 8 and 9
 * and TearDown clears them for the tests that follow. The queries run straight after the objects
 * are built, without a Step, so they have to see new objects, layers and sizes at once.
 */
#include "PhysicsFixture.h"
#include "platform/core/Debug.h"
#include "platform/physics/CapsuleCollider.h"

namespace hl {
namespace {

class RaycastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Car");
  }
  void TearDown() override {
    LayerMask::SetLayerName(8, "");
    LayerMask::SetLayerName(9, "");
    // The override hides the base version, so it has to be called here for the engine fixture to
    // finish its own work.
    PhysicsTest::TearDown();
  }
};

TEST_F(RaycastTest, LayerMaskPicksWhatTheRaySees) {
  GameObject* ground = FlatGround();
  ground->layer = LayerMask::NameToLayer("Ground");
  GameObject* car = Box("car", {0, 3, 0}, {2, 1, 4});
  car->layer = LayerMask::NameToLayer("Car");
  Rigidbody* rb = Body(car, 1200.0f, false);
  // The zone keeps the Default layer and lies below the car, so the ray reaches it only when the
  // mask leaves out the car's layer.
  GameObject* zone = Box("zone", {0, 1, 0}, {4, 0.5f, 4});
  zone->GetComponent<Collider>()->SetIsTrigger(true);

  struct Case {
    int mask;
    QueryTriggerInteraction triggers;
    // Null means that the ray must miss.
    GameObject* expected;
    float distance;
  };
  // Distances run from y = 10 to the top faces: the car's at 3 + 0.5 = 3.5 gives 6.5, the zone's
  // at 1 + 0.25 = 1.25 gives 8.75, and the ground at 0 gives 10.
  const Case cases[] = {
      {Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, car, 6.5f},
      {LayerMask::GetMask({"Ground"}), QueryTriggerInteraction::UseGlobal, ground, 10.0f},
      {LayerMask::GetMask({"Ground", "Default"}), QueryTriggerInteraction::UseGlobal, zone, 8.75f},
      {LayerMask::GetMask({"Ground", "Default"}), QueryTriggerInteraction::Ignore, ground, 10.0f},
      {LayerMask::GetMask({"Default"}), QueryTriggerInteraction::Ignore, nullptr, 0.0f},
      {0, QueryTriggerInteraction::UseGlobal, nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool found = Physics::Raycast({0.3f, 10, 0.2f}, Vec3::down, 100.0f, c.mask, &hit, c.triggers);
    // Fatal on a mismatch, because the lines below dereference the collider of the hit.
    ASSERT_EQ(found, c.expected != nullptr) << "mask " << c.mask;
    if (!found) continue;
    EXPECT_EQ(hit.collider->gameObject(), c.expected) << "mask " << c.mask;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << "mask " << c.mask;
    EXPECT_NEAR(hit.point.y, 10.0f - c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  }
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vec3::down, hit));
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_EQ(hit.transform, &car->transform());

  // Calls that name no trigger mode follow this world setting: the mask that found the zone above
  // now falls through to the ground. An explicit Collide overrides it, and the last call also
  // shows that a null hit is accepted.
  world.SetQueriesHitTriggers(false);
  ASSERT_TRUE(
      Physics::Raycast({0, 10, 0}, Vec3::down, hit, 100.0f, LayerMask::GetMask({"Ground", "Default"})));
  EXPECT_EQ(hit.collider->gameObject(), ground);
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vec3::down, 100.0f, LayerMask::GetMask({"Default"}), nullptr,
                               QueryTriggerInteraction::Collide));
}

TEST_F(RaycastTest, RangeDirectionAndStartInside) {
  FlatGround();
  GameObject* car = Box("car", {0, 1.5f, 0}, {2, 1, 4});
  Body(car, 1200.0f, false);
  RaycastHit hit;
  // From the car's centre straight down: its own box is not hit, the ground 1.5 m below is.
  ASSERT_TRUE(Physics::Raycast({0, 1.5f, 0}, {0, -7, 0}, hit, 5.0f));
  EXPECT_EQ(hit.collider->gameObject()->name, "ground");
  // The direction passed in has length 7, yet the distance comes out in metres, so the length of
  // the direction does not scale the result.
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({10, 1.5f, 0}, Vec3::down, 1.4f)) << "out of range";
  EXPECT_FALSE(Physics::Raycast({10, -1, 0}, Vec3::up, 5.0f)) << "the ground's back face";
  // A direction of zero length and a negative range both count as a miss.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vec3::zero, 20.0f));
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vec3::down, -1.0f));
}

TEST_F(RaycastTest, PerColliderLayersInsideOneBody) {
  GameObject* car = GameObject::Create("car");
  car->layer = 9;
  GameObject* hull = Box("hull", {0, 0, 0}, {2, 1, 4}, &car->transform());
  hull->layer = 9;
  GameObject* roof = Box("roof", {0, 1, 0}, {1, 1, 1}, &car->transform());
  roof->layer = 2;  // "Ignore Raycast"
  Body(car, 100.0f, false);
  RaycastHit hit;
  // Both boxes belong to one body, but each is filtered by its own layer. This call includes layer
  // 2 and stops at the roof; the default raycast layers leave it out, so the next ray goes on to
  // the hull's top at y = 0.5, 9.5 m down.
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vec3::down, hit));
  EXPECT_EQ(hit.collider->gameObject(), roof);
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vec3::down, hit, 100.0f, LayerMask::kDefaultRaycastLayers));
  EXPECT_EQ(hit.collider->gameObject(), hull);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(RaycastTest, OverlapSphereFindsCollidersOfEveryKind) {
  Box("box", {0, 0, 0}, {1, 1, 1});
  GameObject* ball = GameObject::Create("ball");
  ball->transform().SetPosition({2, 0, 0});
  ball->AddComponentWith<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.5f); });
  GameObject* pill = GameObject::Create("pill");
  pill->transform().SetPosition({0, 0, 3});
  pill->AddComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
    c.SetHeight(4.0f);
    c.SetDirection(CapsuleCollider::Z);
  });
  Body(pill, 1.0f, false);
  std::vector<Collider*> found;
  // The box face at x = 0.5 and the ball's surface at x = 1.5 are both 0.5 m from the centre,
  // within the radius of 0.6.
  EXPECT_EQ(Physics::OverlapSphere({1, 0, 0}, 0.6f, found), 2);
  // The capsule is 4 m long around z = 3, so its tip is at z = 1, 0.2 m away; the box face at z =
  // 0.5 is 0.3 m away.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0.8f}, 0.35f, found), 2) << "the box and the tip of the capsule";
  EXPECT_EQ(Physics::OverlapSphere({5, 5, 5}, 1.0f, found), 0);
  // An empty mask matches no layer, so the same sphere finds nothing.
  EXPECT_EQ(Physics::OverlapSphere({1, 0, 0}, 0.6f, 0, found), 0);
}

TEST_F(RaycastTest, LayerNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Car"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("Nothing here"), -1);
  EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Car"}), 1 | (1 << 5) | (1 << 9));
  std::vector<std::string> lines;
  Debug::CaptureInto(&lines);
  // An unknown name adds no bit to the mask. It is reported, as is layer 32 below, which is past
  // the last valid index 31: two lines in all.
  EXPECT_EQ(LayerMask::GetMask({"Nothing here"}), 0);
  LayerMask::SetLayerName(32, "Too far");
  Debug::CaptureInto(nullptr);
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(LayerMask::NameToLayer("Too far"), -1);
  LayerMask::SetLayerName(31, "Last");
  // Shifts an unsigned 1, since bit 31 is the sign bit of an int; the resulting mask is negative
  // but still valid.
  EXPECT_EQ(LayerMask::GetMask({"Last"}), static_cast<int>(1u << 31));
  // TearDown clears only layers 8 and 9, so this name has to be removed here.
  LayerMask::SetLayerName(31, "");
}

}  // namespace
}  // namespace hl
