// The car effects builder on every shipped car model: the player's hub with its sources, effects and wheel
// rotators, and an opponent's engine and brake lights.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "content/TextureLibrary.h"
#include "content/audio/SoundBank.h"
#include "content/cars/CarEffects.h"
#include "content/cars/CarModels.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "progress/GlobalManager.h"
#include "support/TempDataFolder.h"
#include "vehicles/EnemyController.h"
#include "vehicles/PlayerInput.h"
#include "vehicles/TireBurnout.h"
#include "vehicles/VehicleAVFX.h"
#include "vehicles/WheellRotator.h"

namespace hl {
namespace {

// Each test builds a car from the shipped catalog through BuildCar, then compares what
// AddCarEffects reported in `parts` with what is really attached to the car's object tree.
class CarEffectsTest : public EngineTest {
 protected:
  // A failed ASSERT in SetUp makes googletest skip the test body, so no test reads entries from a
  // catalog that did not load.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(catalog.LoadDefault(TextureLibrary::Get, &error)) << error;
  }
  // Build hands the new root to the lambda, and the order inside it matters: an opponent's
  // EnemyController is added before AddCarEffects, so it is there to receive the engine source,
  // while a player's PlayerInput is added once the hub exists. All of this happens between
  // BeginDeferredAwake and EndDeferredAwake. `parts` is an output, filled from within the lambda,
  // so read it only after the call returns.
  GameObject* BuildCar(int index, CarEffectsRole role, CarEffectsParts& parts) {
    engine.BeginDeferredAwake();
    GameObject* car =
        CarModels::Build(*catalog.Entry(index), nullptr, [&](GameObject& root, const CarModelEntry& e) {
          if (role == CarEffectsRole::Opponent) root.AddComponent<EnemyController>();
          parts = AddCarEffects(root, e, role, &profile);
          if (role == CarEffectsRole::Player) root.AddComponent<PlayerInput>();
        });
    engine.EndDeferredAwake();
    return car;
  }
  // Counts the renderers whose first material is this very object, by pointer and not by colour: a
  // lamp with its own equal copy would not count, nor would it follow when the shared material is
  // recoloured. Every renderer under the car must have at least one material, as slot 0 is read
  // directly.
  static int BrakeLamps(GameObject* car, const std::shared_ptr<Material>& light) {
    std::vector<MeshRenderer*> renderers;
    car->GetComponentsInChildren(renderers, true);
    int lamps = 0;
    for (MeshRenderer* r : renderers) lamps += r->materials[0] == light;
    return lamps;
  }
  // A null source, or one without a clip, gives the empty name, so a test reports a mismatch
  // instead of crashing. `none` is static because a reference to it is returned.
  static const std::string& ClipOf(const AudioSource* s) {
    static const std::string none;
    return s && s->clip() ? s->clip()->name() : none;
  }

  // Both systems are added by member initializers, which run after the EngineTest base is
  // constructed and before SetUp, so they are in place when the first car is built.
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  AudioSystem& audio = engine.AddSystem<AudioSystem>();
  testing::TempDataFolder folder;
  CarCatalog catalog;
  GlobalManager profile;
};

TEST_F(CarEffectsTest, ThePlayersCarGetsTheHubWithEverySourceAndEffect) {
  for (int i = 0; i < catalog.CarCount(); ++i) {
    SCOPED_TRACE(i);
    CarEffectsParts parts;
    GameObject* car = BuildCar(i, CarEffectsRole::Player, parts);
    VehicleAVFX* fx = parts.hub;
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(car->GetComponent<VehicleAVFX>(), fx);
    EXPECT_EQ(fx->globalManager, &profile);

    EXPECT_EQ(ClipOf(fx->engineAudio), sound::kEngineLoop);
    EXPECT_TRUE(fx->engineAudio->loop());
    EXPECT_EQ(parts.engineAudio, fx->engineAudio);
    EXPECT_EQ(ClipOf(fx->SkidSound), sound::kSkidLoop);
    EXPECT_TRUE(fx->SkidSound->loop());
    EXPECT_EQ(ClipOf(fx->BoostSound), sound::kNitroLoop);
    EXPECT_TRUE(fx->BoostSound->loop());
    EXPECT_EQ(ClipOf(fx->GearSound), sound::kGearChange);
    ASSERT_NE(fx->HitSource, nullptr);
    ASSERT_TRUE(fx->SmallHitSound && fx->largeHitSound);
    EXPECT_EQ(fx->SmallHitSound->name(), sound::kSmallHit);
    EXPECT_EQ(fx->largeHitSound->name(), sound::kLargeHit);

    ASSERT_NE(fx->NOS_effect, nullptr);
    EXPECT_FALSE(fx->NOS_effect->activeSelf());
    // Fatal, because the loop below fetches children 0 to 4 by index.
    ASSERT_EQ(fx->NOS_effect->transform().childCount(), 5);
    for (int f = 0; f < 5; ++f) {
      GameObject* flame = fx->NOS_effect->transform().GetChild(f)->gameObject();
      EXPECT_NE(flame->GetComponent<ParticleSystem>(), nullptr);
      // Flames 0 to 2 are switched on, 3 and 4 off. activeSelf reads the child's own flag, so it
      // can be true here although the parent NOS_effect is inactive.
      EXPECT_EQ(flame->activeSelf(), f < 3) << "the double burn's flames wait for it";
    }
    EXPECT_TRUE(fx->NOS_effect->transform().IsChildOf(*car->transform().Find("carBody_point/CarBody")))
        << "the flames roll with the body";
    ASSERT_TRUE(fx->GearFlame && fx->StartSmoke && fx->Landing && fx->Spark);
    EXPECT_FALSE(fx->GearFlame->activeSelf());
    EXPECT_FALSE(fx->StartSmoke->activeSelf());
    EXPECT_FALSE(fx->Landing->playOnAwake);
    EXPECT_FALSE(fx->Spark->playOnAwake);
    EXPECT_TRUE(fx->Spark->worldSpace()) << "sparks stay at the wall";

    ASSERT_TRUE(fx->BrakeLight);
    EXPECT_EQ(fx->BrakeLight->color, fx->NoBrakeColor);
    // Both lamps must hold the hub's own material object, so that one colour change lights the
    // pair.
    EXPECT_EQ(BrakeLamps(car, fx->BrakeLight), 2);

    for (const char* wheel :
         {CarModels::kFrontLeft, CarModels::kFrontRight, CarModels::kBackLeft, CarModels::kBackRight}) {
      Transform* anchor = car->transform().Find(std::string("wheels_point/Wheels/") + wheel);
      ASSERT_NE(anchor, nullptr);
      EXPECT_NE(anchor->gameObject()->GetComponent<WheellRotator>(), nullptr) << wheel;
      EXPECT_EQ(anchor->childCount(), 0) << "the wheel set is the anchor's only child once mounted";
    }
    std::vector<TireBurnout*> emitters;
    car->GetComponentsInChildren(emitters, true);
    EXPECT_EQ(emitters.size(), 2u);
    // The car is destroyed and a frame run before the next model is built, so the models do not
    // pile up in one engine.
    Destroy(car);
    Frames(1);
  }
}

TEST_F(CarEffectsTest, TheBuiltCarAnswersTheControlsAndTheHub) {
  CarEffectsParts parts;
  GameObject* car = BuildCar(0, CarEffectsRole::Player, parts);
  Frames(1);
  VehicleAVFX* fx = parts.hub;
  std::vector<TireBurnout*> emitters;
  car->GetComponentsInChildren(emitters, true);
  // One listener per emitter: with a count of 1, a toggle would leave one emitter's smoke
  // unchanged.
  EXPECT_EQ(fx->onToggleBurout.Count(), 2) << "both emitters listen";
  fx->ToggleTireBurnoutEffect(true);
  for (TireBurnout* e : emitters) EXPECT_TRUE(e->smoke->emission.enabled);
  fx->ToggleTireBurnoutEffect(false);
  for (TireBurnout* e : emitters) EXPECT_FALSE(e->smoke->emission.enabled);

  auto* input = car->GetComponent<PlayerInput>();
  // The call enters at the input component and its effect is read on the hub's material, so this
  // covers the link between the two.
  input->StartBrake(true);
  EXPECT_EQ(fx->BrakeLight->color, fx->brakeColor);
  input->StartBrake(false);
  EXPECT_EQ(fx->BrakeLight->color, fx->NoBrakeColor);

  fx->EnableNOSEffect();
  EXPECT_TRUE(fx->NOS_effect->activeInHierarchy());
  EXPECT_TRUE(fx->BoostSound->isPlaying());
  // The double burn is asked for while the single one is still on. Child 4 is one of the two
  // flames that start switched off, and activeInHierarchy also needs NOS_effect itself to be on.
  fx->Enable_Doule_NOSEffect();
  EXPECT_TRUE(fx->NOS_effect->transform().GetChild(4)->gameObject()->activeInHierarchy());
  fx->DisableNOSEffect();
  EXPECT_FALSE(fx->NOS_effect->activeSelf());
  EXPECT_FALSE(fx->BoostSound->isPlaying());

  fx->EnableStartSmoke();
  EXPECT_TRUE(fx->StartSmoke->activeSelf());
  // A frame is 0.02 s, so these 100 make two seconds and the 50 below make one; each effect has to
  // switch itself off within its span.
  Frames(100);  // two seconds
  EXPECT_FALSE(fx->StartSmoke->activeSelf()) << "the puff switches itself off, ready for the next start";
  fx->EnableFlameEffect();
  EXPECT_TRUE(fx->GearFlame->activeSelf());
  Frames(50);
  EXPECT_FALSE(fx->GearFlame->activeSelf());
}

TEST_F(CarEffectsTest, AnOpponentGetsItsEngineAndDarkBrakeLightsButNoHub) {
  CarEffectsParts parts;
  GameObject* car = BuildCar(1, CarEffectsRole::Opponent, parts);
  EXPECT_EQ(parts.hub, nullptr);
  EXPECT_EQ(car->GetComponent<VehicleAVFX>(), nullptr);
  ASSERT_NE(parts.engineAudio, nullptr);
  EXPECT_EQ(ClipOf(parts.engineAudio), sound::kEngineLoop);
  EXPECT_EQ(car->GetComponent<EnemyController>()->EngineSound, parts.engineAudio)
      << "handed to the controller";
  // With no hub to hold it, the opponent's brake material is reached through `parts`.
  ASSERT_TRUE(parts.brakeLight);
  EXPECT_EQ(BrakeLamps(car, parts.brakeLight), 2);
  std::vector<WheellRotator*> rotators;
  car->GetComponentsInChildren(rotators, true);
  EXPECT_TRUE(rotators.empty()) << "opponents spin their wheels their own way";
}

}  // namespace
}  // namespace hl
