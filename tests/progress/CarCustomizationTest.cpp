/*
 * Checks how the saved state of a car becomes what the scene shows: body material, decals,
 * suspension pose and wheels. The fixture builds a bare car, registers two wheel assets and hands
 * the car a catalogue; a test then edits the selected indices, calls Apply and compares the scene.
 * Body, decals and suspension are finished inside that call, but wheels come through Assets some
 * frames later, so a test has to run Frames before it looks at wheelSet. The callbacks given to
 * Apply record progress in steps and wheelSet.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestEngine.h"
#include "platform/assets/Assets.h"
#include "platform/core/Debug.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "progress/CarCustomization.h"
#include "progress/CarCustomizer.h"
#include "progress/CarTestData.h"
#include "progress/Wheels_manager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {
using testing::DiagnosticsMention;

GameObject* BuildWheelSet(Transform* parent) {
  GameObject* root = GameObject::Create("WheelSet", parent);
  Transform* wheels[4];
  const char* names[4] = {"FL", "FR", "BL", "BR"};
  for (int i = 0; i < 4; ++i) {
    GameObject* w = GameObject::Create(names[i], &root->transform());
    // Position and scale differ from what a mounted wheel must have: BL, for example, starts at
    // (2, 0.5, 2) with scale 0.5. A mount that kept the old local pose would therefore fail the
    // checks for zero position and unit scale.
    w->transform().SetLocalPosition({i * 1.0f, 0.5f, 2.0f});
    w->transform().SetLocalScale(Vector3(0.5f));
    wheels[i] = &w->transform();
  }
  root->AddComponentWith<Wheels_manager>([&](Wheels_manager& m) {
    m.FL = wheels[0];
    m.FR = wheels[1];
    m.BL = wheels[2];
    m.BR = wheels[3];
  });
  return root;
}

// A car model as the prefab builders make it, reduced to what customization touches.
class CarCustomizationTest : public EngineTest {
 protected:
  void SetUp() override {
    // The echo level is shared by the whole program, so TearDown has to set Warning again for the
    // tests that follow.
    Debug::SetEchoLevel(LogLevel::Error);
    testing::SetUpCar(car, *inventory, "Car_Test", true);
    // The keys must equal those SmallInventory writes into its wheel items, since a selected wheel
    // index reaches the builder through that key.
    Assets::Register("wheels/0", BuildWheelSet);
    Assets::Register("wheels/1", BuildWheelSet);
    root = GameObject::Create("Car");
    customizer = root->AddComponent<CarCustomizer>();
    customizer->car_SO = &car;
    // Holds the addresses of the fields, so that the loop can fill them in the order FL, FR, BL,
    // BR. Anchor i sits at x = -i, which puts Back_Right at (-3, 0, 1); a wheel on the wrong
    // anchor shows up as a wrong world position.
    Transform** anchors[4] = {&customizer->Front_Left, &customizer->Front_Right, &customizer->Back_Left,
                              &customizer->Back_Right};
    for (int i = 0; i < 4; ++i) {
      GameObject* a = GameObject::Create("Anchor" + std::to_string(i), &root->transform());
      a->transform().SetLocalPosition({i * -1.0f, 0.0f, 1.0f});
      *anchors[i] = &a->transform();
    }
    customizer->car_body = &GameObject::Create("Body", &root->transform())->transform();
    customizer->carBody_mat = std::make_shared<Material>();
    decalMaterial = std::make_shared<Material>();
    for (int i = 0; i < 3; ++i) {
      GameObject* d = GameObject::Create("Decal", customizer->car_body);
      auto* r = d->AddComponent<MeshRenderer>();
      r->mesh = MeshBuilder::Quad();
      // All three decals share this material, so a test can read the decal texture from
      // decalMaterial alone.
      r->SetMaterial(decalMaterial);
      customizer->decalPos[static_cast<std::size_t>(i)] = &d->transform();
    }
  }
  void TearDown() override {
    Debug::SetEchoLevel(LogLevel::Warning);
    EngineTest::TearDown();
  }
  // Returns a reference into the car's state. Writing SelectedIndex through it goes past the range
  // checks and the saving that the methods of Cars do, which is how a test can plant an index
  // outside the catalogue.
  Categories& Kind(ItemType t) { return car._cardata.categories[static_cast<std::size_t>(IndexOf(t))]; }
  void Apply() {
    CarCustomization::Apply(
        *customizer, *inventory, [this] { ++steps; }, [this](GameObject* w) { wheelSet = w; });
  }
  // Gives 0 without wheels and 4 with one mounted set; an old set left beside a new one would give
  // 8.
  int WheelsOnAnchors() const {
    return customizer->Front_Left->childCount() + customizer->Front_Right->childCount() +
           customizer->Back_Left->childCount() + customizer->Back_Right->childCount();
  }
  // One decal in the other state is enough for false, so a mix fails both DecalsShown(true) and
  // DecalsShown(false).
  bool DecalsShown(bool shown) const {
    for (Transform* t : customizer->decalPos)
      if (t->gameObject()->activeSelf() != shown) return false;
    return true;
  }

  testing::TempDataFolder folder;
  // Declared before car, which gets a plain pointer to it: members are destroyed in reverse order,
  // so the catalogue outlives the car.
  std::unique_ptr<InventoryQV> inventory = testing::SmallInventory();
  Cars car;
  GameObject* root = nullptr;
  CarCustomizer* customizer = nullptr;
  std::shared_ptr<Material> decalMaterial;
  int steps = 0;
  GameObject* wheelSet = nullptr;
};

// A wrap shows when the flag is set and its index is not 0; the body then turns white so that the
// paint does not tint the texture. In every other case the stock texture appears in the paint's
// colour. With wrap 2 and paint 1, the flag decides between "wrap2" in white and "stock body" in
// red.
TEST_F(CarCustomizationTest, TheBodyShowsWhatTheSavedStateSays) {
  struct Case {
    bool wrapApplied;
    int wrap, paint;
    Color color;
    const char* texture;
  };
  for (const Case& c : {Case{false, 0, 0, testing::kDefaultColor, "stock body"},
                        Case{false, 0, 2, testing::kPaint2, "stock body"},
                        Case{true, 0, 0, testing::kDefaultColor, "stock body"},  // wrap flag with wrap 0
                        Case{true, 0, 1, testing::kPaint1, "stock body"},
                        Case{false, 2, 1, testing::kPaint1, "stock body"},  // a selected wrap not applied
                        Case{true, 2, 1, Colors::White, "wrap2"}, Case{true, 1, 0, Colors::White, "wrap1"}}) {
    SCOPED_TRACE(::testing::Message() << c.wrapApplied << " wrap " << c.wrap << " paint " << c.paint);
    car._cardata.isWrapApplied = c.wrapApplied;
    Kind(ItemType::Wrap).SelectedIndex = c.wrap;
    Kind(ItemType::Paint).SelectedIndex = c.paint;
    // No case expects black or a missing texture, so a ShowBody that wrote nothing would fail here
    // instead of passing on what the previous case left.
    customizer->carBody_mat->color = Colors::Black;
    customizer->carBody_mat->mainTexture = nullptr;
    CarCustomization::ShowBody(*customizer, *inventory);
    EXPECT_EQ(customizer->carBody_mat->color, c.color);
    ASSERT_TRUE(customizer->carBody_mat->mainTexture);
    EXPECT_EQ(customizer->carBody_mat->mainTexture->name, c.texture);
  }
}

TEST_F(CarCustomizationTest, DecalZeroHidesAllThreeAndAnyOtherShowsAllWithOneTexture) {
  Kind(ItemType::Decal).SelectedIndex = 2;
  Apply();
  EXPECT_TRUE(DecalsShown(true));
  ASSERT_TRUE(decalMaterial->mainTexture);
  EXPECT_EQ(decalMaterial->mainTexture->name, "decal2");

  // The index passed in decides here, not the saved one: SelectedIndex was set to 2, yet 0 hides
  // the decals.
  CarCustomization::ShowDecal(*customizer, *inventory, 0);
  EXPECT_TRUE(DecalsShown(false));
  CarCustomization::ShowDecal(*customizer, *inventory, 1);
  EXPECT_TRUE(DecalsShown(true));
  EXPECT_EQ(decalMaterial->mainTexture->name, "decal1");
}

TEST_F(CarCustomizationTest, SuspensionSetsTheBodyPose) {
  Kind(ItemType::Suspension).SelectedIndex = 1;
  Apply();
  const SuspensionVal expected = inventory->Suspension(1)->GetItem();
  EXPECT_EQ(customizer->car_body->localPosition(), expected.Pos);
  // The rotations are compared by the angle between them, because rounding can change the
  // components and a quaternion and its negative stand for the same rotation.
  EXPECT_LT(Quat::Angle(customizer->car_body->localRotation(), expected.Rot), 0.01f);
}

TEST_F(CarCustomizationTest, WheelsArriveLaterAndSitOnTheAnchors) {
  Kind(ItemType::Wheel).SelectedIndex = 1;
  Apply();
  // The fourth step is the wheels, which count once they have arrived.
  EXPECT_EQ(steps, 3) << "decal, suspension and body are done at once";
  EXPECT_EQ(WheelsOnAnchors(), 0);
  Frames(2);
  EXPECT_EQ(steps, 4);
  ASSERT_NE(wheelSet, nullptr);
  // Mounting moves the four wheels to the anchors while the set object stays a root of the scene.
  // Destroying the car therefore does not remove the set; it has to be released separately.
  EXPECT_EQ(wheelSet->transform().parent(), nullptr) << "the set itself has no parent";
  auto* set = wheelSet->GetComponent<Wheels_manager>();
  const std::pair<Transform*, Transform*> pairs[] = {{set->FL, customizer->Front_Left},
                                                     {set->FR, customizer->Front_Right},
                                                     {set->BL, customizer->Back_Left},
                                                     {set->BR, customizer->Back_Right}};
  for (const auto& [wheel, anchor] : pairs) {
    EXPECT_EQ(wheel->parent(), anchor);
    EXPECT_EQ(wheel->localPosition(), Vec3::zero);
    EXPECT_EQ(wheel->localScale(), Vec3::one);
    EXPECT_EQ(wheel->position(), anchor->position());
  }
}

TEST_F(CarCustomizationTest, AWheelSetThatFailsLeavesNoWheelsAndTheCountShort) {
  Kind(ItemType::Wheel).SelectedIndex = 1;
  Assets::SetFailure("wheels/1", true);
  Apply();
  // Twice the frames that a successful load gets in the test above, so a missing wheel set means
  // failure and not delay.
  Frames(4);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(wheelSet, nullptr);
  EXPECT_EQ(WheelsOnAnchors(), 0);
}

TEST_F(CarCustomizationTest, WheelsThatArriveAfterTheCarWentAreReleased) {
  // The latency leaves time for the car to go first: it is gone after one frame with the load
  // still pending, and the four frames further down let the load finish. The count stays at 3
  // because no wheels are mounted.
  Assets::SetLatencyFrames(3);
  Apply();
  Destroy(root);
  Frames(1);
  ASSERT_EQ(GameObject::Find("Car"), nullptr);
  Frames(4);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(wheelSet, nullptr);
  EXPECT_EQ(GameObject::Find("WheelSet"), nullptr) << "no orphan wheel set is left in the scene";
}

TEST_F(CarCustomizationTest, GettingTheWheelsBackBeforeReleaseTakesThemOffTheCar) {
  Apply();
  Frames(2);
  ASSERT_NE(wheelSet, nullptr);
  // Has to come before the release. It makes the wheels children of the set again, so they go with
  // it; without this call they would still hang on the car's anchors.
  wheelSet->GetComponent<Wheels_manager>()->GetWheelsBack();
  EXPECT_EQ(WheelsOnAnchors(), 0);
  EXPECT_EQ(wheelSet->transform().childCount(), 4);
  EXPECT_TRUE(Assets::ReleaseInstance(wheelSet));
  Frames(1);
  EXPECT_EQ(GameObject::Find("FL"), nullptr);
  EXPECT_NE(GameObject::Find("Car"), nullptr);
}

TEST_F(CarCustomizationTest, WheelsGoneWithTheirCarAreSkippedWhenCalledBack) {
  Apply();
  Frames(2);
  ASSERT_NE(wheelSet, nullptr);
  // A Ref can be asked whether its object still lives, which the plain pointer cannot tell.
  Ref<GameObject> set(wheelSet);
  Destroy(root);  // released without calling the wheels back: they die with the car
  Frames(1);
  ASSERT_TRUE(set);
  // The set still holds its four wheel fields, but those wheels were children of the anchors and
  // died with the car, so each must be skipped.
  set->GetComponent<Wheels_manager>()->GetWheelsBack();
  EXPECT_EQ(set->transform().childCount(), 0);
}

TEST_F(CarCustomizationTest, PreviewingAnotherWheelSetMountsItWhenItArrives) {
  Apply();
  Frames(2);
  GameObject* first = wheelSet;
  GameObject* second = nullptr;
  // The callback has to clear away the old set itself, taking its wheels back before releasing it.
  // It captures locals by reference, so the load must finish before the test returns.
  CarCustomization::LoadWheels(*customizer, *inventory, 1, [&](GameObject* w) {
    first->GetComponent<Wheels_manager>()->GetWheelsBack();
    Assets::ReleaseInstance(first);
    second = w;
  });
  EXPECT_EQ(WheelsOnAnchors(), 4) << "the mounted set stays until the new one is there";
  Frames(2);
  ASSERT_NE(second, nullptr);
  // Still 4 and not 8: the old wheels left when the new ones came. The next check tells the two
  // sets apart, which the count cannot.
  EXPECT_EQ(WheelsOnAnchors(), 4);
  EXPECT_EQ(customizer->Front_Left->GetChild(0), second->GetComponent<Wheels_manager>()->FL);
}

TEST_F(CarCustomizationTest, IndicesOutsideTheCatalogueShowTheStockItem) {
  car._cardata.isWrapApplied = true;
  Kind(ItemType::Wrap).SelectedIndex = 9;
  Kind(ItemType::Paint).SelectedIndex = 1;
  Kind(ItemType::Decal).SelectedIndex = 5;
  Kind(ItemType::Suspension).SelectedIndex = 4;
  Kind(ItemType::Wheel).SelectedIndex = 3;
  // A pose that the stock suspension must overwrite; the check for zero below would otherwise
  // prove nothing.
  customizer->car_body->SetLocalPosition({1, 2, 3});
  Apply();
  Frames(2);
  EXPECT_EQ(steps, 4) << "a bad index must not leave the car half built";
  // Wrap 9 falls back to wrap 0, which means no wrap even with the flag set, so the valid paint 1
  // shows.
  EXPECT_EQ(customizer->carBody_mat->color, testing::kPaint1);
  EXPECT_TRUE(DecalsShown(false));
  EXPECT_EQ(customizer->car_body->localPosition(), Vec3::zero);
  EXPECT_EQ(WheelsOnAnchors(), 4);
  EXPECT_TRUE(DiagnosticsMention("there is no Wrap item 9"));
  EXPECT_TRUE(DiagnosticsMention("there is no Wheel item 3"));
}

// Wheels carry a reference, decals and wraps return an unset one silently, and paints and
// suspensions return an unset one with a diagnostic. The check for empty diagnostics must
// therefore stand before the paint call. Without the fixture, the test clears the diagnostics and
// restores the echo level itself.
TEST(ItemKinds, AssetReferencesOfEachKind) {
  Debug::ClearDiagnostics();
  Debug::SetEchoLevel(LogLevel::Error);
  WheelQV wheel;
  wheel._object.key = "wheels/2";
  EXPECT_EQ(wheel.GetAssetReference().key, "wheels/2");
  EXPECT_FALSE(DecalQV().GetAssetReference().IsSet());
  EXPECT_FALSE(WrapQV().GetAssetReference().IsSet());
  EXPECT_TRUE(Debug::Diagnostics().empty());
  PaintQV paint;
  paint.Name = "Crimson";
  EXPECT_FALSE(paint.GetAssetReference().IsSet());
  EXPECT_TRUE(DiagnosticsMention("Paint item \"Crimson\": GetAssetReference is not implemented"));
  EXPECT_FALSE(SuspensionQV().GetAssetReference().IsSet());
  EXPECT_TRUE(DiagnosticsMention("Suspension item"));
  Debug::SetEchoLevel(LogLevel::Warning);
}

}  // namespace
}  // namespace hl
