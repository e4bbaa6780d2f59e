#include <algorithm>
#include <cstdio>

#include "PhysicsFixture.h"

namespace hl {
namespace {

class RestartSimulationTest : public PhysicsTest {
 protected:
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }

  // A cue box shot into a loose cluster of five resting boxes after `idleFrames` frames of waiting, in
  // which the cluster falls asleep or not; the cluster's poses a second after the shot, as text.
  std::string Break(int idleFrames, bool restart) {
    std::vector<GameObject*> made;
    std::vector<Rigidbody*> cluster;
    const Vector3 spots[] = {{6, 0, 0}, {7.05f, 0, 0.55f}, {7.05f, 0, -0.55f}, {8.1f, 0, 1.1f}, {8.1f, 0, 0}};
    for (int i = 0; i < 5; ++i) {
      made.push_back(Box("ball" + std::to_string(i), spots[i], {1, 1, 1}));
      cluster.push_back(Body(made.back(), 1.0f, false));
    }
    made.push_back(Box("cue", {0, 0, 0.05f}, {1, 1, 1}));
    Rigidbody* cue = Body(made.back(), 1.0f, false);
    Step(idleFrames);
    if (restart) world.RestartSimulation();
    cue->SetVelocity({12, 0, 0});
    Step(60);
    std::string poses;
    char buf[160];
    for (Rigidbody* rb : cluster) {
      const Vector3 p = rb->position();
      const Vector3 v = rb->velocity();
      std::snprintf(buf, sizeof buf, "%.9g %.9g %.9g %.9g %.9g %.9g\n", p.x, p.y, p.z, v.x, v.y, v.z);
      poses += buf;
    }
    for (GameObject* go : made) Destroy(go);
    Step(1);
    return poses;
  }
};

// Bodies left alone fall asleep after a while, and the world's pair and contact caches keep the history of
// what was in them: without a restart the same shot breaks the cluster differently after a longer wait,
// or after other objects came and went.
TEST_F(RestartSimulationTest, TheSameShotAfterDifferentHistoriesBreaksTheSame) {
  const std::string shortWait = Break(10, true);
  const std::string longWait = Break(200, true);
  EXPECT_EQ(longWait, shortWait);
  EXPECT_NE(Break(200, false), Break(10, false)) << "the histories differ enough to show";
}

// A restart inside an overlap and a contact reports neither again, and moves nothing.
TEST_F(RestartSimulationTest, KeepsPosesVelocitiesAndTheTouchesAlreadyReported) {
  GameObject* zone = Box("zone", {5, 0, 0}, {2, 2, 2});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  Listen(zone);
  GameObject* car = Box("car", {0, 0, 0}, {1, 1, 1});
  Listen(car);
  Rigidbody* rb = Body(car, 1.0f, false);
  rb->SetVelocity({10, 0, 0});
  Step(25);  // half a second: inside the zone
  ASSERT_EQ(Count("zone.TriggerEnter(car)"), 1);
  const Vector3 p = rb->position();
  world.RestartSimulation();
  EXPECT_EQ(rb->position(), p);
  EXPECT_EQ(rb->velocity(), Vector3(10, 0, 0));
  Step(100);
  EXPECT_EQ(Count("zone.TriggerEnter(car)"), 1);
  EXPECT_EQ(Count("zone.TriggerExit(car)"), 1);
  EXPECT_NEAR(rb->position().x, p.x + 20.0f, 0.05f);  // two seconds more at 10 m/s
}

}  // namespace
}  // namespace hl
