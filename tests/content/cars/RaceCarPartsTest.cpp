// Opponents built from the garage's car models: the standard opponent tuning under each model's own
// opponent settings from the catalogue.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "content/GameLayers.h"
#include "content/TextureLibrary.h"
#include "content/cars/CarModels.h"
#include "content/cars/RaceCarParts.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "progress/CarCatalog.h"
#include "support/TempDataFolder.h"
#include "vehicles/EnemyController.h"
#include "vehicles/VehicleTuning.h"

namespace hl {
namespace {

class RaceCarPartsTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.AddSystem<PhysicsWorld>();
    engine.AddSystem<AudioSystem>();
    GameLayers::RegisterLayerNames();
    std::string error;
    ASSERT_TRUE(catalog.LoadDefault(TextureLibrary::Get, &error)) << error;
  }
  testing::TempDataFolder folder;
  CarCatalog catalog;
};

TEST_F(RaceCarPartsTest, AnOpponentRacesInThePaceBandItsCarModelNames) {
  int slow = 0, fast = 0;
  for (const CarModelEntry& entry : catalog.Entries()) {
    GameObject* car = CarModels::Build(
        entry, nullptr, [](GameObject& root, const CarModelEntry& e) { AddOpponentParts(root, e); });
    ASSERT_NE(car, nullptr);
    const EnemyController* controller = car->GetComponent<EnemyController>();
    ASSERT_NE(controller, nullptr) << entry.car->car_Name;
    const bool expected = entry.opponent.value("_CanSlowCar", false);
    EXPECT_EQ(controller->_CanSlowCar, expected) << entry.car->car_Name;
    EXPECT_FLOAT_EQ(controller->driveForce, StandardOpponentTuning()["driveForce"].get<float>())
        << entry.car->car_Name << ": the standard tuning is kept where the car says nothing";
    (expected ? slow : fast) += 1;
    Destroy(car);
    Frames(1);
  }
  // Layouts pick their opponents by car model: both bands must be there to pick from.
  EXPECT_GT(slow, 0);
  EXPECT_GT(fast, 0);
}

}  // namespace
}  // namespace hl
