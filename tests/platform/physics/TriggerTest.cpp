/*
 * Steps small scenes in which boxes overlap trigger zones, and checks which callbacks arrive, on
 * which objects and in what order. Objects passed to Listen write their callbacks as strings such
 * as "zone.TriggerEnter(car)" into one shared log, which the tests count or compare after Step has
 * advanced the simulation. The log keeps growing through a test unless it is cleared, so a count
 * includes earlier steps.
 */
#include "PhysicsFixture.h"

namespace hl {
namespace {

class TriggerTest : public PhysicsTest {
 protected:
  // A static trigger zone 2 m wide at x = 5.
  GameObject* Zone(const std::string& name = "zone") {
    GameObject* z = Box(name, {5, 0, 0}, {2, 2, 2});
    z->GetComponent<BoxCollider>()->SetIsTrigger(true);
    return z;
  }
  // A 1 m box body gliding along +x at 10 m/s from x = 0.
  Rigidbody* Glider(GameObject* go) {
    Rigidbody* rb = Body(go, 1.0f, false);
    rb->SetVelocity({10, 0, 0});
    return rb;
  }
  // Matches whole entries, so the receiver, the callback and the other object's name must all
  // agree.
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }
};

TEST_F(TriggerTest, EnterStayExitInOrderOnBothObjects) {
  Listen(Zone());
  GameObject* car = Box("car", {0, 0, 0}, {1, 1, 1});
  Listen(car);
  Glider(car);
  Step(100);
  // Enter and exit once each, on both sides; stays only in between.
  EXPECT_EQ(Count("zone.TriggerEnter(car)"), 1);
  EXPECT_EQ(Count("car.TriggerEnter(zone)"), 1);
  EXPECT_EQ(Count("zone.TriggerExit(car)"), 1);
  EXPECT_EQ(Count("car.TriggerExit(zone)"), 1);
  // The box overlaps the zone while its centre is within 1.5 m of x = 5: about 0.3 s, 15 steps.
  EXPECT_NEAR(Count("zone.TriggerStay(car)"), 14, 2);
  EXPECT_EQ(Count("zone.TriggerStay(car)"), Count("car.TriggerStay(zone)"));
  std::vector<std::string> zoneSide;
  // The log mixes both receivers. Searching backwards from position 0 can only match at the start,
  // which picks the entries the zone received and not those that merely mention it.
  for (const std::string& s : log)
    if (s.rfind("zone.", 0) == 0) zoneSide.push_back(s);
  // Enter, at least one stay and exit. Stopping here also keeps front() and back() off an empty
  // vector.
  ASSERT_GE(zoneSide.size(), 3u);
  EXPECT_EQ(zoneSide.front(), "zone.TriggerEnter(car)");
  EXPECT_EQ(zoneSide.back(), "zone.TriggerExit(car)");
  for (std::size_t i = 1; i + 1 < zoneSide.size(); ++i) EXPECT_EQ(zoneSide[i], "zone.TriggerStay(car)");
}

// The wall lies wholly inside the zone, but neither has a Rigidbody, and a pair without one gets
// no callbacks.
TEST_F(TriggerTest, TwoStaticCollidersNeverReport) {
  Listen(Zone());
  Listen(Box("wall", {5, 0, 0}, {1, 1, 1}));
  Step(5);
  EXPECT_TRUE(log.empty());
}

// The car object has a body but no collider; its shapes are the two children. Callbacks go to the
// child trigger and to the body's object, while the pad is told the name of the child that touched
// it, not the car's.
TEST_F(TriggerTest, ChildTriggerOfABodyReportsToTheChildAndTheBodyObject) {
  Listen(Box("pad", {5, 0, 0}, {2, 2, 2}));  // solid, static
  GameObject* car = GameObject::Create("car");
  Listen(car);
  Box("hull", {0, 0, 0}, {1, 1, 1}, &car->transform());
  GameObject* sensor = Box("sensor", {0, 0, 0}, {3, 3, 3}, &car->transform());
  sensor->GetComponent<BoxCollider>()->SetIsTrigger(true);
  Listen(sensor);
  Rigidbody* rb = Body(car, 1.0f, false);
  rb->SetVelocity({10, 0, 0});
  EXPECT_EQ(sensor->GetComponent<Collider>()->attachedRigidbody(), rb);
  // At 0.2 m a step the car is at x = 3 after 15 steps: the sensor reaches 4.5, past the pad's
  // face at 4, but the hull only 3.5. Many more steps here would mix the hull's contact into the
  // sensor's checks.
  Step(15);  // the sensor (reaching 1.5 m ahead) touches the pad before the hull does
  EXPECT_EQ(Count("sensor.TriggerEnter(pad)"), 1);
  EXPECT_EQ(Count("car.TriggerEnter(pad)"), 1);
  EXPECT_EQ(Count("pad.TriggerEnter(sensor)"), 1);
  EXPECT_EQ(Count("car.TriggerEnter(sensor)"), 0) << "a body's own trigger does not touch the body";
  Step(10);
  EXPECT_EQ(Count("car.CollisionEnter(pad)"), 1) << "the hull's contact reaches the body's object";
  EXPECT_EQ(Count("pad.CollisionEnter(hull)"), 1);
}

TEST_F(TriggerTest, DisablingTheTriggerEndsTheOverlapAndHidesItFromQueries) {
  GameObject* zone = Zone();
  Listen(zone);
  GameObject* car = Box("car", {5, 0, 0}, {1, 1, 1});
  Listen(car);
  Body(car, 1.0f, false);
  Step(3);
  ASSERT_EQ(Count("car.TriggerEnter(zone)"), 1);
  EXPECT_TRUE(Physics::Raycast({5, 10, 0}, Vec3::down, 20.0f));
  // From here the log holds only what the disabling causes, so the exact comparison below works,
  // and the enter counted at the end can only come from enabling the trigger again.
  log.clear();
  zone->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({8, 10, 0}, {0, -1, 0}, 20.0f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vec3::down, hit, 20.0f));
  EXPECT_EQ(hit.collider->gameObject(), car) << "the ray now finds the car inside";
  Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerExit(car)", "car.TriggerExit(zone)"}));
  Step(3);
  EXPECT_EQ(log.size(), 2u) << "nothing more while disabled";
  zone->GetComponent<BoxCollider>()->SetEnabled(true);
  Step(1);
  EXPECT_EQ(Count("car.TriggerEnter(zone)"), 1);
}

// A checkpoint switches its own trigger off when the car arrives: the exit follows in the same delivery.
class OneShot : public Component {
 public:
  void OnTriggerEnter(Collider&) override { GetComponent<Collider>()->SetEnabled(false); }
};

TEST_F(TriggerTest, TriggerDisabledFromItsOwnEnterGetsItsExitAtOnce) {
  GameObject* zone = Zone("checkpoint");
  zone->AddComponent<OneShot>();
  Listen(zone);
  GameObject* car = Box("car", {0, 0, 0}, {1, 1, 1});
  Listen(car);
  Glider(car);
  // Stops after the first step that logs anything, so all four entries must come from that one
  // step; an exit delivered a step later would fail the comparison.
  for (int i = 0; i < 100 && log.empty(); ++i) Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"checkpoint.TriggerEnter(car)", "car.TriggerEnter(checkpoint)",
                                           "checkpoint.TriggerExit(car)", "car.TriggerExit(checkpoint)"}));
  // Another 50 steps carry the car about 10 m, out beyond the far side of the zone, without a
  // second exit.
  Step(50);
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(TriggerTest, DestroyingAnObjectMidOverlapIsSafe) {
  Listen(Zone());
  GameObject* car = Box("car", {5, 0, 0}, {1, 1, 1});
  PhysicsCallbackLog* carLog = Listen(car);
  Body(car, 1.0f, false);
  GameObject* other = Box("other", {5, 0.5f, 0}, {1, 1, 1});
  Listen(other);
  Body(other, 1.0f, false);
  Step(3);
  // The boxes start inside the zone, so the first step gives the enter and the next two give one
  // stay each.
  ASSERT_EQ(Count("car.TriggerStay(zone)"), 2);
  Destroy(car);
  std::vector<std::string> before = log;
  Step(1);  // the frame that destroys it runs a step first: nothing reaches the doomed object
  for (std::size_t i = before.size(); i < log.size(); ++i)
    EXPECT_EQ(log[i].rfind("car.", 0), std::string::npos) << log[i];
  (void)carLog;
  // The loop above only rules out entries received by the car. From this mark on, no entry may
  // even name it as the other object.
  std::size_t mark = log.size();
  Step(10);
  for (std::size_t i = mark; i < log.size(); ++i) {
    EXPECT_EQ(log[i].find("car"), std::string::npos) << log[i];
  }
  // Steps 2 to 4 account for at most three of these stays, so more than five needs some from after
  // the car is gone.
  EXPECT_GT(Count("zone.TriggerStay(other)"), 5) << "the rest goes on";
}

TEST_F(TriggerTest, KinematicTriggerMovedByHandFindsStaticColliders) {
  Listen(Box("crate", {5, 0, 0}, {1, 1, 1}));
  GameObject* scanner = Box("scanner", {0, 0, 0}, {1, 1, 1});
  scanner->GetComponent<Collider>()->SetIsTrigger(true);
  scanner->transform().SetLocalScale({2, 2, 2});  // a 2 m trigger
  Listen(scanner);
  Rigidbody* rb = Body(scanner);
  rb->SetIsKinematic(true);
  // Moves 0.25 m before each step, ending at 3.75. At 3.5 the faces only meet; the last move is
  // the first real overlap.
  for (int i = 1; i <= 15; ++i) {
    rb->MovePosition({0.25f * i, 0, 0});
    Step(1);
  }
  // At x = 3.75 the 2 m trigger reaches 4.75, past the crate's face at 4.5.
  EXPECT_EQ(Count("scanner.TriggerEnter(crate)"), 1);
  EXPECT_EQ(Count("crate.TriggerEnter(scanner)"), 1);
  // The 1 m box has a half-width of 0.5, doubled to 1 by the local scale, so the bounds must
  // include the scale as well as the moved position.
  EXPECT_NEAR(scanner->GetComponent<Collider>()->bounds().extents.x, 1.0f, 1e-4f);
  EXPECT_NEAR(scanner->GetComponent<Collider>()->bounds().center.x, 3.75f, 1e-4f);
}

TEST_F(TriggerTest, IgnoredLayersDoNotTrigger) {
  world.IgnoreLayerCollision(8, 9);
  GameObject* zone = Zone();
  zone->layer = 8;
  Listen(zone);
  GameObject* car = Box("car", {5, 0, 0}, {1, 1, 1});
  car->layer = 9;
  Body(car, 1.0f, false);
  Step(3);
  EXPECT_TRUE(log.empty());
  // Lifting the rule is enough: the pair already overlaps and nothing has moved, yet it is
  // reported as a fresh enter.
  world.IgnoreLayerCollision(8, 9, false);
  Step(2);
  EXPECT_EQ(Count("zone.TriggerEnter(car)"), 1);
}

}  // namespace
}  // namespace hl
