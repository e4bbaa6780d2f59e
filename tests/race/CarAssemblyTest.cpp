// The player's car gets its saved customization while the race loads, without holding the race up.
#include "platform/render/Material.h"
#include "progress/CarCustomizer.h"
#include "progress/CarTestData.h"
#include "progress/Cars.h"
#include "progress/InventoryQV.h"
#include "progress/Wheels_manager.h"
#include "support/RaceSceneFixture.h"

namespace hl {
namespace {

// Builds the object for both wheel keys. The four wheels are made first, so that the component can
// be handed all of its references at once.
GameObject* BuildWheelSet(Transform* parent) {
  GameObject* root = GameObject::Create("WheelSet", parent);
  Transform* wheels[4];
  for (int i = 0; i < 4; ++i) wheels[i] = &GameObject::Create("Wheel", &root->transform())->transform();
  root->AddComponentWith<Wheels_manager>([&](Wheels_manager& m) {
    m.FL = wheels[0];
    m.FR = wheels[1];
    m.BL = wheels[2];
    m.BR = wheels[3];
  });
  return root;
}

// Extends the race scene with a car that has a customizer and with wheel sets that load as assets
// of their own. The base SetUp runs first, then the assets are registered, and each test starts
// the manager itself.
class CarAssembly : public testing::RaceScene {
 protected:
  // The fixture owns the catalogue; the game manager gets a bare pointer to it, so it has to
  // outlive the race.
  std::unique_ptr<InventoryQV> catalogue = testing::SmallInventory();
  Cars carAsset;

  void SetUp() override {
    RaceScene::SetUp();
    testing::SetUpCar(carAsset, *catalogue, "Car_Test", true);
    Assets::Register("wheels/0", BuildWheelSet);
    Assets::Register("wheels/1", BuildWheelSet);
    // One frame of delay is what lets the wheels arrive after the car has been assembled.
    Assets::SetLatencyFrames(1);
    Assets::Register("customcar", [this](Transform* parent) {
      GameObject* car = GameObject::Create("PlayerCar", parent);
      // Switched off while it is put together, so its parts do not start before their references
      // are set. The race set-up switches it on.
      car->SetActive(false);
      car->tag = "Player";
      car->AddComponent<Rigidbody>()->useGravity = false;
      car->AddComponent<PlayerInput>();
      car->AddComponent<PathController>();
      car->AddComponentWith<CarController_QV>(
          [](CarController_QV& c) { c.whatIsGround = GameLayers::kGroundMask; });
      auto* model = car->AddComponent<CarCustomizer>();
      model->car_SO = &carAsset;
      // Pointers to the four named fields let one loop create an anchor for each of them.
      Transform** anchors[4] = {&model->Front_Left, &model->Front_Right, &model->Back_Left,
                                &model->Back_Right};
      for (Transform** anchor : anchors)
        *anchor = &GameObject::Create("Anchor", &car->transform())->transform();
      model->car_body = &GameObject::Create("Body", &car->transform())->transform();
      model->carBody_mat = std::make_shared<Material>();
      // The reference to the pointer makes the assignment land in the decalPos array and not in a
      // copy.
      for (Transform*& decal : model->decalPos)
        decal = &GameObject::Create("Decal", model->car_body)->transform();
      return car;
    });
  }
};

TEST_F(CarAssembly, TheSavedCustomizationGoesOnAndTheWheelsArriveLater) {
  // Building without starting leaves room to replace the car list and the inventory; switching the
  // manager on afterwards begins the set-up with them.
  Build(false);
  gm->Cars = {AssetReference{"customcar"}};
  gm->inventory = catalogue.get();
  gm->gameObject()->SetActive(true);
  ASSERT_TRUE(StartRace());
  ASSERT_TRUE(gm->carCustomizer);
  // The race may start with the wheels still loading, so four of the five steps are enough here.
  // The loop then allows up to five frames for the last one.
  EXPECT_GE(gm->carLoadingOperationCount, 4);
  for (int i = 0; i < 5 && gm->carLoadingOperationCount < 5; ++i) Frames(1);
  EXPECT_EQ(gm->carLoadingOperationCount, 5) << "the car and its four steps";
  ASSERT_TRUE(gm->Wheel);
  EXPECT_EQ(gm->WheelAssetReference.key, "wheels/0");
  EXPECT_EQ(gm->carCustomizer->carBody_mat->color, testing::kDefaultColor)
      << "paint 0 is the car's own colour";
  EXPECT_EQ(gm->BodyTexture, carAsset.DefaultTexture);
  EXPECT_FALSE(gm->carCustomizer->decalPos[0]->gameObject()->activeSelf()) << "decal 0 hides the decals";

  // A handle of its own is kept because the manager's may be cleared on unloading; it turns false
  // once the object has been destroyed, which the next frame sees to.
  Ref<GameObject> wheels = gm->Wheel;
  gm->UnloadPreviousCar();
  Frames(1);
  EXPECT_FALSE(wheels);
  EXPECT_FALSE(gm->PlayerCar);
}

TEST_F(CarAssembly, AWheelSetThatFailsToLoadLeavesTheCountShortAndTheRaceGoesOn) {
  Assets::SetFailure("wheels/0", true);
  Build(false);
  gm->Cars = {AssetReference{"customcar"}};
  gm->inventory = catalogue.get();
  gm->gameObject()->SetActive(true);
  ASSERT_TRUE(StartRace());
  // Five frames are as long as the other test allows for the wheels, so a count of 4 means failed
  // and not late.
  Frames(5);
  EXPECT_EQ(gm->carLoadingOperationCount, 4);
  EXPECT_FALSE(gm->Wheel);
  // The failure setting is held by Assets and not by this fixture, so it is taken back for the
  // tests that follow.
  Assets::SetFailure("wheels/0", false);
}

}  // namespace
}  // namespace hl
