// A tutorial track's zone switches its box off once the player's car is inside, and only for the player.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "menu/TutorialCollider.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace hl {
namespace {

class TutorialColliderTest : public EngineTest {
 protected:
  void SetUp() override { engine.AddSystem<PhysicsWorld>(); }

  BoxCollider* Zone() {
    GameObject* zone = GameObject::Create("TutorialZone");
    zone->transform().SetPosition({0.0f, 0.0f, 0.0f});
    BoxCollider* box = zone->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({6.0f, 4.0f, 6.0f});
    zone->AddComponent<TutorialCollider>();
    return box;
  }
  // A car body whose collider sits on a child, as the game's cars are built.
  GameObject* Car(const char* tag, Vector3 at) {
    GameObject* car = GameObject::Create("Car");
    car->tag = tag;
    car->transform().SetPosition(at);
    car->AddComponent<Rigidbody>()->useGravity = false;
    GameObject::Create("Body", &car->transform())->AddComponent<BoxCollider>();
    return car;
  }
};

TEST_F(TutorialColliderTest, ThePlayersCarInsideSwitchesTheZoneOff) {
  struct Case {
    const char* tag;
    Vector3 at;
    bool stillOn;
  };
  const Case cases[] = {
      {"Player", {0.0f, 0.0f, 0.0f}, false},
      {"Opponent", {0.0f, 0.0f, 0.0f}, true},
      {"Player", {0.0f, 0.0f, 20.0f}, true},  // outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.stillOn ? " leaves it on" : " switches it off"));
    BoxCollider* zone = Zone();
    GameObject* car = Car(c.tag, c.at);
    Frames(5);
    EXPECT_EQ(zone->enabled(), c.stillOn);
    EXPECT_TRUE(zone->gameObject()->activeSelf()) << "only the box goes off";
    Destroy(zone->gameObject());
    Destroy(car);
    Frames(1);
  }
}

}  // namespace
}  // namespace hl
