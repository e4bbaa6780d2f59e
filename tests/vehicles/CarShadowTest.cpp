// The soft spot under a car: on the ground below it whatever the car's pose, darkest and smallest at the
// hover height, wider and fainter as the car climbs, gone past its ceiling, with nothing below, or with
// nobody watching the frame.
#include <gtest/gtest.h>

#include "content/GameLayers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "support/CarFixture.h"
#include "vehicles/CarShadow.h"

namespace hl {
namespace {

class CarShadowTest : public CarTest {
 protected:
  GameObject* body = nullptr;
  CarShadow* shadow = nullptr;

  // Adds the renderer first, with the flag that says whether anyone watches its frames. The spot
  // is a child of the car and so inherits its tilt; CarShadow has to place it in world space to
  // keep it flat. Its starting alpha of 0.6 is the darkest value.
  void Build(bool watched = true) {
    engine.AddSystem<NullRenderer>(watched);
    FlatGround();
    body = GameObject::Create("Car");
    GameObject* spot = GameObject::Create("Shadow", &body->transform());
    auto* r = spot->AddComponent<MeshRenderer>();
    r->mesh = MeshBuilder::Plane(Vector2(1.0f));
    r->SetMaterial(std::make_shared<Material>(Color(0, 0, 0, 0.6f), Material::Shader::Unlit));
    shadow = body->AddComponentWith<CarShadow>([&](CarShadow& s) {
      s.spot = r;
      s.groundMask = GameLayers::kGroundMask;
    });
  }
  MeshRenderer& Spot() const { return *shadow->spot; }
  float Alpha() const { return Spot().material()->color.a; }
};

TEST_F(CarShadowTest, LiesOnTheGroundBelowAndFadesAndSpreadsWithHeight) {
  Build();
  struct Case {
    float height;  // of the car over the ground
    bool shown;
  };
  float lastAlpha = 1.0f, lastWidth = 0.0f;
  // Heights rise from case to case because each shown case is compared with the one before it. At
  // 13.8 the spot is already hidden, a little under the height of 14 where Opacity reaches zero.
  for (Case c : {Case{1.5f, true}, Case{4.0f, true}, Case{9.0f, true}, Case{11.0f, true}, Case{13.8f, false},
                 Case{20.0f, false}}) {
    // Pitch 25 and roll 40 must leave no trace in the spot; the yaw of 60 must.
    body->transform().SetPositionAndRotation({30.0f, c.height, -12.0f}, Quat::Euler(25.0f, 60.0f, 40.0f));
    Step();
    ASSERT_EQ(Spot().enabled(), c.shown) << "at " << c.height;
    if (!c.shown) continue;
    const Transform& t = Spot().transform();
    EXPECT_NEAR(t.position().x, 30.0f, 1e-3f) << "straight below, whatever the car's pitch and roll";
    EXPECT_NEAR(t.position().z, -12.0f, 1e-3f);
    EXPECT_NEAR(t.position().y, 0.04f, 1e-3f) << "just over the road";
    EXPECT_NEAR(glm::dot(t.up(), Vec3::up), 1.0f, 1e-4f) << "flat on the road";
    // A yaw of 60 degrees points along (0.866, 0, 0.5), and a dot product of 1 means the same
    // direction.
    EXPECT_NEAR(
        glm::dot(t.forward(), Vector3(std::sin(glm::radians(60.0f)), 0, std::cos(glm::radians(60.0f)))), 1.0f,
        1e-3f)
        << "along the car's heading";
    // The small tolerance lets neighbouring heights share a value, so this rules out growing
    // darker but does not demand a change.
    EXPECT_LT(Alpha(), lastAlpha + 1e-6f) << "fainter the higher, at " << c.height;
    EXPECT_GT(t.lossyScale().x, lastWidth - 1e-6f) << "wider the higher, at " << c.height;
    lastAlpha = Alpha();
    lastWidth = t.lossyScale().x;
  }
  EXPECT_FLOAT_EQ(CarShadow::Opacity(1.5f, 1.5f, 14.0f, 0.6f), 0.6f) << "darkest at the hover height";
  EXPECT_FLOAT_EQ(CarShadow::Opacity(14.0f, 1.5f, 14.0f, 0.6f), 0.0f);
}

TEST_F(CarShadowTest, HidesOverNothingAndComesBackOverGround) {
  Build();
  body->transform().SetPosition({1000.0f, 2.0f, 0.0f});  // past the edge of the ground
  Step();
  EXPECT_FALSE(Spot().enabled());
  body->transform().SetPosition({0.0f, 2.0f, 0.0f});
  Step();
  EXPECT_TRUE(Spot().enabled());
}

TEST_F(CarShadowTest, NobodyWatchingCastsNothing) {
  Build(false);
  // The previous test shows the spot at this same position, so the unwatched renderer is what
  // hides it here.
  body->transform().SetPosition({0.0f, 2.0f, 0.0f});
  Step(2);
  EXPECT_FALSE(Spot().enabled());
}

}  // namespace
}  // namespace hl
