/*
 * Pins down the numbers of rigid body motion: falling, force and torque modes, drag, spin limit,
 * kinematic moves, teleports, constraints and sleep. Many expected values come from formulas with
 * a step of 0.02 s, so a change of step length or integration order makes them fail. Forces and
 * moves are given between frames and take effect in the next Step, after which velocity and pose
 * are read. RunScene uses its own engine instead of the fixture, so that one test can run the same
 * scene twice.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Time.h"

namespace hl {
namespace {

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, FallsWithVelocityGTimesT) {
  GameObject* go = Box("ball", {0, 100, 0}, Vector3(1));
  Rigidbody* rb = Body(go, 3.0f);
  // One second, so the speed is 9.81 m/s. The drop is 9.81 * 0.0004 * 1275 = 5.003 m, more than
  // the 4.905 m of a continuous fall, because each step moves the body with the velocity it has
  // just updated.
  Step(50);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 1.0f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-6f);
  // Semi-implicit Euler: y = y0 - g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(go->transform().position().y, 100.0f - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-2f);
  EXPECT_NEAR(rb->position().y, go->transform().position().y, 1e-4f);

  // The new gravity must also reach a body that is already falling: 10 steps are 0.2 s and add -4
  // m/s.
  world.SetGravity({0, -20, 0});
  Vector3 before = rb->velocity();
  Step(10);
  EXPECT_NEAR(rb->velocity().y - before.y, -20.0f * 0.2f, 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float mass;
    float expectedDv;  // for an argument of 10 along x over one 0.02 s step
  };
  // Force and Impulse divide by the mass; Force and Acceleration also multiply by the step. For 4
  // kg this gives 0.05, 0.2, 2.5 and 10 m/s. The 1200 kg rows repeat two modes with a large mass,
  // where VelocityChange must still give the full 10.
  const Case cases[] = {
      {ForceMode::Force, 4.0f, 10.0f / 4.0f * 0.02f},
      {ForceMode::Acceleration, 4.0f, 10.0f * 0.02f},
      {ForceMode::Impulse, 4.0f, 10.0f / 4.0f},
      {ForceMode::VelocityChange, 4.0f, 10.0f},
      {ForceMode::Force, 1200.0f, 10.0f / 1200.0f * 0.02f},
      {ForceMode::VelocityChange, 1200.0f, 10.0f},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    Rigidbody* rb = Body(Box("b", {x, 0, 0}, Vector3(1)), c.mass, false);
    // Earlier bodies keep drifting along x, so each new one starts 5 m further on, clear of them.
    x += 5.0f;
    Step(1);
    rb->AddForce({10, 0, 0}, c.mode);
    Step(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-5f)
        << "mode " << static_cast<int>(c.mode) << " mass " << c.mass;
    Step(1);  // one push only
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-5f);
  }
}

TEST_F(RigidbodyTest, TorqueModesRespectInertiaOrIgnoreIt) {
  // A 2 m cube of 12 kg: I = m (2^2 + 2^2) / 12 = 8 about every axis.
  Rigidbody* a = Body(Box("a", {0, 0, 0}, Vector3(2)), 12.0f, false);
  Rigidbody* b = Body(Box("b", {10, 0, 0}, Vector3(2)), 12.0f, false);
  // Without drag, the spin after the step is exactly what the torque gave.
  a->angularDrag = b->angularDrag = 0.0f;
  Step(1);
  // An impulse of 4 over an inertia of 8 gives 0.5 rad/s. VelocityChange skips the inertia and
  // gives the full 4 rad/s.
  a->AddTorque({0, 4, 0}, ForceMode::Impulse);
  b->AddTorque({0, 4, 0}, ForceMode::VelocityChange);
  Step(1);
  EXPECT_NEAR(a->angularVelocity().y, 4.0f / 8.0f, 2e-3f);
  EXPECT_NEAR(b->angularVelocity().y, 4.0f, 1e-5f);
}

TEST_F(RigidbodyTest, DragDividesVelocityEachStep) {
  for (float drag : {0.5f, 4.0f}) {
    Rigidbody* rb = Body(Box("b", {drag * 10, 0, 0}, Vector3(1)), 2.0f, false);
    rb->drag = drag;
    rb->SetVelocity({10, 0, 0});
    Step(25);
    // Each step divides the velocity by 1 + 0.02 * drag, so even a large drag cannot reverse it.
    // After 25 steps, 10 m/s becomes about 7.80 with drag 0.5 and about 1.46 with drag 4.
    float expected = 10.0f * std::pow(1.0f / (1.0f + 0.02f * drag), 25.0f);
    EXPECT_NEAR(rb->velocity().x, expected, 1e-3f) << "drag " << drag;
  }
}

TEST_F(RigidbodyTest, MaxAngularVelocityCapsSpin) {
  Rigidbody* rb = Body(Box("b", {0, 0, 0}, Vector3(1)), 1.0f, false);
  rb->angularDrag = 0.0f;
  rb->SetAngularVelocity({0, 50, 0});
  Step(1);
  // The cap of 7 rad/s applies although the test never sets one.
  EXPECT_NEAR(glm::length(rb->angularVelocity()), 7.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicSwitchWorksBothWaysAtRunTime) {
  GameObject* go = Box("lift", {0, 10, 0}, Vector3(1));
  Rigidbody* rb = Body(go, 5.0f);
  Step(10);
  EXPECT_LT(go->transform().position().y, 10.0f);

  rb->SetIsKinematic(true);
  // While the body is kinematic, its transform leads and the body follows at the next step.
  go->transform().SetPosition({3, 20, 0});
  Step(20);
  EXPECT_NEAR(go->transform().position().y, 20.0f, 1e-5f) << "a kinematic body does not fall";
  EXPECT_NEAR(rb->position().x, 3.0f, 1e-5f) << "and follows its transform";
  go->transform().SetPosition({4, 20, 0});
  Step(1);
  EXPECT_NEAR(rb->position().x, 4.0f, 1e-5f);

  rb->SetIsKinematic(false);
  // Half a second from rest gives 4.905 m/s and a drop of about 1.3 m, from 20 to about 18.7.
  // Speed left over from the fall before the switch would make the result larger.
  Step(25);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.5f, 1e-3f) << "dynamic again, it falls from rest";
  EXPECT_LT(go->transform().position().y, 19.0f);
}

TEST_F(RigidbodyTest, KinematicBodyPushesADynamicOne) {
  GameObject* pusher = Box("pusher", {0, 0, 0}, Vector3(1));
  Rigidbody* k = Body(pusher, 1.0f, false);
  k->SetIsKinematic(true);
  Rigidbody* d = Body(Box("crate", {1.2f, 0, 0}, Vector3(1)), 1.0f, false);
  for (int i = 1; i <= 25; ++i) {
    // The target is an absolute position, 4 cm further each step, which is 2 m/s and ends at x =
    // 1. The crate starts with a gap of 0.2 m and must end a full box width ahead, near x = 2; the
    // check leaves 0.1 m for overlap.
    k->MovePosition({0.04f * i, 0, 0});
    Step(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-5f);
  EXPECT_GT(d->position().x, 1.9f);
}

TEST_F(RigidbodyTest, MoveRotationTurnsTheBodyAtTheNextStep) {
  GameObject* go = Box("car", {0, 0, 0}, {2, 1, 4});
  Rigidbody* rb = Body(go, 1200.0f, false);
  rb->SetVelocity({0, 0, 5});
  Quaternion target = Quat::Euler(0, 90, 0);
  // The turn waits for the next step. The velocity stays in world axes, so the body still moves
  // along z after turning: 5 * 0.02 = 0.1 m.
  rb->MoveRotation(target);
  EXPECT_GT(Quat::Angle(go->transform().rotation(), target), 89.0f) << "not before the step";
  Step(1);
  EXPECT_LT(Quat::Angle(go->transform().rotation(), target), 0.01f);
  EXPECT_LT(Quat::Angle(rb->rotation(), target), 0.01f);
  EXPECT_NEAR(rb->velocity().z, 5.0f, 1e-4f) << "a rotation move keeps the body's velocity";
  EXPECT_NEAR(go->transform().position().z, 0.1f, 1e-4f);
}

TEST_F(RigidbodyTest, TeleportingTheTransformMovesTheBody) {
  GameObject* go = Box("b", {0, 0, 0}, Vector3(1));
  Rigidbody* rb = Body(go, 1.0f, false);
  rb->SetVelocity({1, 0, 0});
  Step(1);
  // Setting the transform replaces the body's position but not its velocity, so the next step adds
  // 1 * 0.02 m to the new x.
  go->transform().SetPosition({50, 5, 0});
  Step(1);
  EXPECT_NEAR(go->transform().position().x, 50.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ChildCollidersMakeOneBodyWithItsCentreOfMass) {
  GameObject* car = GameObject::Create("car");
  Box("front", {0, 0, 1.5f}, {2, 1, 1}, &car->transform());
  Box("rear", {0, 0, -0.5f}, {2, 1, 3}, &car->transform());
  Rigidbody* rb = Body(car, 100.0f, false);
  // Volumes 2 and 6: centre at (1.5 * 2 - 0.5 * 6) / 8 = 0.
  EXPECT_NEAR(rb->centerOfMass().z, 0.0f, 1e-5f);
  // The push goes through the centre of mass, so all of it becomes linear motion: 100 / 100 kg = 1
  // m/s.
  rb->AddForceAtPosition({0, 0, 100}, {0, 0, 0}, ForceMode::Impulse);
  Step(1);
  EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
  EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-5f)
      << "a push through the centre does not turn it";
  // An upward push 2 m in front of the centre gives a torque of (0, 0, 2) x (0, 100, 0) = (-200,
  // 0, 0), hence the negative spin about x.
  rb->AddForceAtPosition({0, 100, 0}, {0, 0, 2}, ForceMode::Impulse);
  Step(1);
  EXPECT_LT(rb->angularVelocity().x, -0.01f) << "a push at the nose pitches it";
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
  Rigidbody* rb = Body(Box("b", {0, 0, 0}, Vector3(1)), 1.0f);
  // Gravity is on, so the frozen y axis has to cancel it in every step. The push along x stays
  // free, while the torque has no effect.
  rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  rb->AddForce({5, 0, 0}, ForceMode::VelocityChange);
  rb->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  Step(10);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
  EXPECT_NEAR(rb->position().y, 0.0f, 1e-6f);
  EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-4f);
  EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, RestingBodySleepsButADrivenOneNeverDoes) {
  FlatGround();
  Rigidbody* idle = Body(Box("idle", {-5, 0.5f, 0}, Vector3(1)), 1.0f);
  Rigidbody* driven = Body(Box("driven", {5, 0.5f, 0}, Vector3(1)), 1.0f);
  for (int i = 0; i < 250; ++i) {
    // Far too weak to move a body that weighs 9.81 N, so it is the call itself, repeated every
    // step, that keeps the body awake for the 5 seconds.
    driven->AddForce({0, 0.0001f, 0});
    Step(1);
  }
  EXPECT_TRUE(idle->IsSleeping());
  EXPECT_FALSE(driven->IsSleeping());
  // A force must wake a sleeping body, or it would be lost. Friction takes part of the 1 m/s
  // during the step, so the check asks only for more than 0.5.
  idle->AddForce({0, 0, 1}, ForceMode::VelocityChange);
  Step(1);
  EXPECT_FALSE(idle->IsSleeping());
  EXPECT_GT(idle->velocity().z, 0.5f);
}

// A whole run from a fresh engine, twice: the motion must be bit-identical.
std::vector<float> RunScene() {
  // Lives only for this call, so each run starts with a new world.
  Engine engine;
  engine.AddSystem<PhysicsWorld>();
  std::vector<Vector3> v;
  std::vector<std::uint32_t> idx;
  for (int z = 0; z <= 20; ++z)
    for (int x = 0; x <= 20; ++x)
      v.emplace_back(x * 2.0f - 20.0f, 0.3f * std::sin(x * 0.8f) * std::cos(z * 0.6f), z * 2.0f - 20.0f);
  for (std::uint32_t z = 0; z < 20; ++z)
    for (std::uint32_t x = 0; x < 20; ++x) {
      // Rows have 21 vertices, so a + 21 is the neighbour in the next row. The corner order is the
      // same as in the fixture's Ground, which makes the faces point up.
      std::uint32_t a = z * 21 + x;
      idx.insert(idx.end(), {a, a + 21, a + 22, a, a + 22, a + 1});
    }
  GameObject::Create("ground")->AddComponentWith<MeshCollider>([&](MeshCollider& m) { m.SetMesh(v, idx); });
  std::vector<Rigidbody*> list;
  for (int i = 0; i < 4; ++i) {
    GameObject* go = GameObject::Create("b");
    // The boxes start 1.1 m apart in height with small sideways offsets, so they meet each other
    // as well as the uneven ground. Contacts like these magnify even a tiny difference between two
    // runs.
    go->transform().SetPosition({i * 0.3f, 2.0f + i * 1.1f, i * 0.2f});
    go->AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({1, 0.5f, 2}); });
    Rigidbody* rb = go->AddComponentWith<Rigidbody>([](Rigidbody& r) { r.SetMass(10.0f); });
    rb->SetAngularVelocity({0.3f * i, 1, 0});
    list.push_back(rb);
  }
  for (int i = 0; i < 150; ++i) engine.Frame(0.02f);
  std::vector<float> out;
  for (Rigidbody* rb : list) {
    Vector3 p = rb->position();
    Quaternion q = rb->rotation();
    // Seven floats for each body in order of creation, so index 1 of the result is the height of
    // the first box.
    out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
  return out;
}

TEST(PhysicsDeterminismTest, SameInputsGiveTheSameResults) {
  std::vector<float> first = RunScene();
  std::vector<float> second = RunScene();
  // Compares the floats exactly, with no tolerance. The check below makes sure that the boxes
  // really fell, since two runs without motion would be equal too.
  EXPECT_EQ(first, second);
  EXPECT_LT(first[1], 1.0f) << "the boxes came down onto the ground";
}

}  // namespace
}  // namespace hl
