/*
 * Checks which collision callbacks boxes receive and what contact data each side is given. Objects
 * come from the fixture, Listen records their callbacks in one shared log, and Step advances the
 * world. One contact informs both objects, with opposite signs for normal and relative velocity.
 * Where the whole log is compared, the floor's entry comes before the crate's, so the order of
 * delivery is part of what is tested.
 */
#include "PhysicsFixture.h"

namespace hl {
namespace {

class ContactTest : public PhysicsTest {};

TEST_F(ContactTest, LandingReportsPointNormalAndImpactVelocity) {
  // Centred at -0.5 and 1 m thick, so the top face lies at y = 0.
  GameObject* floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  PhysicsCallbackLog* floorLog = Listen(floor);
  GameObject* crate = Box("crate", {2, 5, 3}, {1, 1, 1});
  PhysicsCallbackLog* crateLog = Listen(crate);
  Rigidbody* rb = Body(crate, 2.0f);
  float lastFallSpeed = 0.0f;
  // Steps singly and stops at the first contact, so lastFallSpeed holds the speed from just before
  // the step that hit. Read afterwards, the velocity would already be changed by the impact.
  for (int i = 0; i < 100 && crateLog->collisions.empty(); ++i) {
    lastFallSpeed = -rb->velocity().y;
    Step(1);
  }
  ASSERT_EQ(log, (std::vector<std::string>{"floor.CollisionEnter(crate)", "crate.CollisionEnter(floor)"}));
  const Collision& c = crateLog->collisions.front();
  EXPECT_EQ(c.collider, floor->GetComponent<Collider>());
  // The floor has no Rigidbody, so only its collider and object are given.
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_EQ(c.gameObject, floor);
  // Other minus own velocity: the floor is still, the crate was falling at about 9.9 m/s.
  EXPECT_GT(c.relativeVelocity.y, 9.0f);
  // The impact step adds gravity once more after the sample was taken: 9.81 * 0.02 is about 0.2
  // m/s.
  EXPECT_NEAR(c.relativeVelocity.y, lastFallSpeed + 9.81f * 0.02f, 0.3f);
  ASSERT_GE(c.contactCount, 1);
  ASSERT_LE(c.contactCount, Collision::kMaxContacts);
  for (int i = 0; i < c.contactCount; ++i) {
    const ContactPoint& p = c.GetContact(i);
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f) << "from the floor towards the crate";
    EXPECT_NEAR(p.point.y, 0.0f, 0.1f);
    // A contact may lie anywhere on the crate's 1 m wide underside, so up to 0.5 m from its
    // centre, plus a small margin.
    EXPECT_NEAR(p.point.x, 2.0f, 0.55f);
    EXPECT_NEAR(p.point.z, 3.0f, 0.55f);
    EXPECT_EQ(p.thisCollider, crate->GetComponent<Collider>());
  }
  const Collision& seenByFloor = floorLog->collisions.front();
  EXPECT_EQ(seenByFloor.rigidbody, rb);
  EXPECT_EQ(seenByFloor.gameObject, crate);
  EXPECT_NEAR(seenByFloor.relativeVelocity.y, -c.relativeVelocity.y, 1e-5f);
  EXPECT_NEAR(seenByFloor.GetContact(0).normal.y, -1.0f, 1e-3f);

  // Resting contact stays begun; lifting the crate off ends it on both sides.
  Step(30);
  EXPECT_EQ(log.size(), 2u);
  rb->SetVelocity({0, 5, 0});
  Step(10);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2], "floor.CollisionExit(crate)");
  EXPECT_EQ(log[3], "crate.CollisionExit(floor)");
  // An exit carries no contact points, so a handler must check contactCount before it calls
  // GetContact.
  EXPECT_EQ(crateLog->collisions.back().contactCount, 0);
}

TEST_F(ContactTest, CarHittingAWallSeesTheWallsTagAndPoint) {
  GameObject* wall = Box("wall", {10, 0, 0}, {1, 4, 10});
  wall->tag = "Wall";
  GameObject* car = GameObject::Create("car");
  PhysicsCallbackLog* carLog = Listen(car);
  // The collider sits on a child, while the listener and the body sit on the car: the callback has
  // to reach the object that owns the body.
  Box("body", {0, 0, 0}, {2, 1, 4}, &car->transform());
  car->transform().SetEulerAngles({0, 90, 0});  // nose along +x
  Rigidbody* rb = Body(car, 1200.0f, false);
  rb->SetVelocity({20, 0, 0});
  Step(40);
  ASSERT_FALSE(carLog->collisions.empty());
  const Collision& c = carLog->collisions.front();
  EXPECT_TRUE(c.gameObject->CompareTag("Wall"));
  EXPECT_NEAR(c.relativeVelocity.x, -20.0f, 0.5f);
  // The wall is 1 m thick around x = 10, so its near face is at 9.5.
  EXPECT_NEAR(c.GetContact(0).point.x, 9.5f, 0.1f);
  EXPECT_NEAR(c.GetContact(0).normal.x, -1.0f, 1e-3f);
  EXPECT_LT(rb->velocity().x, 1.0f) << "the wall stopped it";
}

TEST_F(ContactTest, KinematicAgainstStaticReportsNothing) {
  Listen(Box("floor", {0, -0.5f, 0}, {20, 1, 20}));
  // The underside is at 0.2 - 0.5 = -0.3, so the lift overlaps the floor from the start and the
  // silence is not due to a gap.
  GameObject* lift = Box("lift", {0, 0.2f, 0}, {1, 1, 1});
  Body(lift)->SetIsKinematic(true);
  Step(5);
  EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, IgnoredLayersPassThroughEachOther) {
  world.IgnoreLayerCollision(3, 4);
  GameObject* floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  floor->layer = 3;
  Listen(floor);
  GameObject* ghost = Box("ghost", {0, 2, 0}, {1, 1, 1});
  ghost->layer = 4;
  Body(ghost);
  // 60 steps are 1.2 s, a free fall of about 7 m from y = 2 to about -5, well below the floor.
  Step(60);
  EXPECT_TRUE(log.empty());
  EXPECT_LT(ghost->transform().position().y, -3.0f);
  // Asked in the reverse order, since the setting holds for the pair.
  EXPECT_TRUE(world.GetIgnoreLayerCollision(4, 3));
}

TEST_F(ContactTest, DisablingABodyMidContactEndsIt) {
  Listen(Box("floor", {0, -0.5f, 0}, {20, 1, 20}));
  GameObject* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
  Listen(crate);
  Rigidbody* rb = Body(crate);
  Step(5);
  ASSERT_EQ(log.size(), 2u);
  rb->SetEnabled(false);  // the crate's collider becomes static: no more contact with the floor
  Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"floor.CollisionEnter(crate)", "crate.CollisionEnter(floor)",
                                           "floor.CollisionExit(crate)", "crate.CollisionExit(floor)"}));
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  Vector3 p = crate->transform().position();
  // Without an enabled body nothing moves the crate, so its position must stay exactly equal.
  Step(20);
  EXPECT_EQ(crate->transform().position(), p);
}

}  // namespace
}  // namespace hl
