#pragma once
// A headless race world for the car tests: the engine with real physics, tweens and silent audio, a wide
// flat ground on the ground layer, a GameManager that is never enabled (its fields are set by the tests; its
// set-up never runs) and a player's car built as the car builder does it, with the standard tuning.
#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "cameras/CarCameraScript.h"
#include "content/GameLayers.h"
#include "content/audio/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenSystem.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "race/PathController.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race/WrongTurnAlert.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PlayerInput.h"
#include "vehicles/VehicleAVFX.h"
#include "vehicles/VehicleTuning.h"

namespace hl {

// The player's car as the car builder puts it together.
struct Car {
  GameObject* object = nullptr;
  CarController_QV* controller = nullptr;
  PlayerInput* input = nullptr;
  VehicleAVFX* fx = nullptr;
  Rigidbody* body = nullptr;
  PathController* path = nullptr;
  WrongTurnAlert* wrongWay = nullptr;
  Transform* carBody = nullptr;
  AudioSource* hits = nullptr;
};

// A GameManager that is never enabled (the race set-up never runs: tests set the fields they need), with a
// camera rig, standings and a race layout, all on inactive objects.
inline GameManager* BuildRaceHub() {
  GameObject* hub = GameObject::Create("GameManager");
  hub->SetActive(false);
  GameManager* gm = hub->AddComponent<GameManager>();
  GameManager::Instance = gm;
  GameObject* rig = GameObject::Create("CameraRig");
  rig->SetActive(false);
  gm->_camera_Parent = rig->AddComponent<CarCameraScript>();
  GameObject* standings = GameObject::Create("Standings");
  standings->SetActive(false);
  gm->positionmanager = standings->AddComponent<PositionManager>();
  GameObject* layout = GameObject::Create("Layout");
  layout->SetActive(false);
  gm->MyRace = layout->AddComponent<RaceManager_QV>();
  return gm;
}

// A flat square of ground on the ground layer, `half` metres each way from the origin, made of 20 m quads.
inline GameObject* BuildFlatGround(float half = 400.0f, float height = 0.0f) {
  std::vector<Vector3> v;
  std::vector<std::uint32_t> idx;
  const int cells = static_cast<int>(half * 2.0f / 20.0f);
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) v.emplace_back(x * 20.0f - half, height, z * 20.0f - half);
  auto at = [cells](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x)
      idx.insert(idx.end(),
                 {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
  GameObject* go = GameObject::Create("Ground");
  go->layer = GameLayers::kGround;
  go->AddComponentWith<MeshCollider>([&](MeshCollider& m) { m.SetMesh(std::move(v), std::move(idx)); });
  return go;
}

// A box on a layer with a tag; a trigger when asked.
inline GameObject* BuildBlock(const std::string& name, const std::string& tag, const Vector3& pos,
                              const Vector3& size, bool trigger, int layer) {
  GameObject* go = GameObject::Create(name);
  go->tag = tag;
  go->layer = layer;
  go->transform().SetPosition(pos);
  go->AddComponentWith<BoxCollider>([&](BoxCollider& b) {
    b.SetSize(size);
    b.SetIsTrigger(trigger);
  });
  return go;
}

// The standard tuning, then `tweak` on top, all before any component wakes (as a prefab).
template <class Tweak>
Car BuildPlayerCar(Engine& engine, const GlobalManager* globalData, const Vector3& pos, Tweak tweak) {
  Car c;
  engine.BeginDeferredAwake();
  c.object = GameObject::Create("PlayerCar");
  c.object->tag = "Player";
  c.object->layer = GameLayers::kPlayer;
  c.object->transform().SetPosition(pos);
  GameObject* body = GameObject::Create("CarBody", &c.object->transform());
  c.carBody = &body->transform();
  c.body = c.object->AddComponentWith<Rigidbody>([](Rigidbody& rb) {
    rb.SetMass(1200.0f);
    rb.useGravity = false;
  });
  c.object->AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({2.0f, 0.8f, 4.0f}); });
  c.hits = c.object->AddComponentWith<AudioSource>([](AudioSource& a) { a.playOnAwake = false; });
  c.fx = c.object->AddComponentWith<VehicleAVFX>([&](VehicleAVFX& fx) {
    fx.HitSource = c.hits;
    fx.largeHitSound = SoundBank::Shared().Get(sound::kLargeHit);
    fx.SmallHitSound = SoundBank::Shared().Get(sound::kSmallHit);
  });
  c.path = c.object->AddComponent<PathController>();
  c.wrongWay = c.object->AddComponent<WrongTurnAlert>();
  c.controller = c.object->AddComponentWith<CarController_QV>([&](CarController_QV& car) {
    car.CarBody = c.carBody;
    car.globalManager = globalData;
  });
  c.input = c.object->AddComponent<PlayerInput>();
  EXPECT_TRUE(ApplyCarTuning(StandardCarTuning(), *c.controller, c.input, "standard"));
  tweak(*c.controller, *c.input);
  engine.EndDeferredAwake();
  return c;
}

class CarTest : public EngineTest {
 protected:
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  TweenSystem& tweens = engine.AddSystem<TweenSystem>();
  AudioSystem& audio = engine.AddSystem<AudioSystem>();
  GameManager* gm = nullptr;
  GlobalManager globalData;
  Mode_SO mode;

  void SetUp() override {
    GameLayers::RegisterLayerNames();
    Random::InitState(7);
    Time::SetTimeScale(1.0f);
    world.SetGravity(Vec3::zero);  // the car brings its own gravity; nothing else falls here
    gm = BuildRaceHub();
    mode.Type = ModeType::Classic;
    globalData.CurrentMode = &mode;
  }
  void TearDown() override {
    GameManager::Instance = nullptr;
    EngineTest::TearDown();
  }

  // One frame of one fixed step.
  void Step(int n = 1) { Frames(n, 0.02f); }
  // Frames until `seconds` of scaled time have passed.
  void Run(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }

  GameObject* FlatGround(float half = 400.0f, float height = 0.0f) { return BuildFlatGround(half, height); }
  GameObject* Block(const std::string& name, const std::string& tag, const Vector3& pos, const Vector3& size,
                    bool trigger, int layer) {
    return BuildBlock(name, tag, pos, size, trigger, layer);
  }
  template <class Tweak>
  Car MakeCar(const Vector3& pos, Tweak tweak) {
    return BuildPlayerCar(engine, &globalData, pos, tweak);
  }
  Car MakeCar(const Vector3& pos) {
    return MakeCar(pos, [](CarController_QV&, PlayerInput&) {});
  }

  static float Height(const Car& c) { return c.object->transform().position().y; }
  static float Forward(const Car& c) { return glm::dot(c.body->velocity(), c.object->transform().forward()); }
};

}  // namespace hl
