/*
 * Puts the gameplay components on a newly built car model, in the role of the player's car or of
 * an opponent. Both roles follow the same course: identity and physics flags, sound sources, the
 * path controller, then the driving controller, whose fields are filled from the model's child
 * transforms found by path. Tuning comes last because it writes into the finished controller. The
 * combined hook picks the role from the state of the current race, while the opponent
 * registrations fix it in advance.
 */
#include "content/cars/RaceCarParts.h"

#include "content/GameLayers.h"
#include "content/audio/SoundBank.h"
#include "content/cars/CarModels.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "progress/CarCatalog.h"
#include "race/GameManager.h"
#include "race/PathController.h"
#include "race/WrongTurnAlert.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/EnemyController.h"
#include "vehicles/EnemyInput.h"
#include "vehicles/EnemyWheellRotator.h"
#include "vehicles/PlayerInput.h"
#include "vehicles/VehicleAVFX.h"
#include "vehicles/VehicleTuning.h"

namespace hl {

namespace {

// Each call adds a further AudioSource, so one root carries several and callers must keep the
// returned pointer to tell them apart. Sources start silent; a caller that wants sound from the
// start sets playOnAwake afterwards. An empty clip name leaves the clip unset.
AudioSource* Source(GameObject& root, std::string_view clip, bool loop) {
  auto* source = root.AddComponent<AudioSource>();
  source->playOnAwake = false;
  if (!clip.empty()) source->SetClip(SoundBank::Shared().Get(clip));
  source->SetLoop(loop);
  return source;
}

void AddEffects(GameObject& root, const GlobalManager* globalManager) {
  auto* fx = root.AddComponent<VehicleAVFX>();
  fx->globalManager = globalManager;
  fx->engineAudio = Source(root, sound::kEngineLoop, true);
  // Overrides the helper's default, so the engine loop starts with the car, while the skid, nitro,
  // gear and hit sources wait to be played.
  fx->engineAudio->playOnAwake = true;
  fx->SkidSound = Source(root, sound::kSkidLoop, true);
  fx->BoostSound = Source(root, sound::kNitroLoop, true);
  fx->GearSound = Source(root, sound::kGearChange, false);
  // One source without a clip of its own, because the small and large hit sounds are kept beside
  // it as separate clips.
  fx->HitSource = Source(root, {}, false);
  fx->SmallHitSound = SoundBank::Shared().Get(sound::kSmallHit);
  fx->largeHitSound = SoundBank::Shared().Get(sound::kLargeHit);

  GameObject* landing = GameObject::Create("Landing", &root.transform());
  fx->Landing = landing->AddComponent<ParticleSystem>();
  fx->Landing->playOnAwake = false;
  fx->Landing->looping = false;
  // With no steady rate, the burst of 20 at time zero is the whole emission, and with looping off
  // one play gives a single puff.
  fx->Landing->emission.rateOverTime = 0.0f;
  fx->Landing->emission.bursts.push_back({0.0f, 20});
  fx->Landing->startLifetime = 0.5f;

  GameObject* smoke = GameObject::Create("BurnoutSmoke", &root.transform());
  smoke->transform().SetLocalPosition({0.0f, 0.2f, -1.8f});
  fx->BurnoutSmoke = smoke->AddComponent<ParticleSystem>();
  fx->BurnoutSmoke->playOnAwake = false;
  fx->BurnoutSmoke->startColor = {0.8f, 0.8f, 0.8f, 0.5f};

  // Five flames behind the car; the double burn lights the last two as well.
  GameObject* nos = GameObject::Create("NOS_effect", &root.transform());
  nos->transform().SetLocalPosition({0.0f, 0.4f, -2.2f});
  for (int i = 0; i < 5; ++i) {
    GameObject* flame = GameObject::Create("Flame" + std::to_string(i), &nos->transform());
    // Centres the row on its parent: i from 0 to 4 gives x = -0.6, -0.3, 0, 0.3 and 0.6.
    flame->transform().SetLocalPosition({(i - 2) * 0.3f, 0.0f, 0.0f});
    auto* jet = flame->AddComponent<ParticleSystem>();
    jet->startColor = {0.3f, 0.6f, 1.0f, 1.0f};
    jet->startLifetime = 0.2f;
  }
  // The flames' own playOnAwake is left alone, so it is the inactive parent that keeps them dark
  // until NOS_effect is switched on.
  nos->SetActive(false);
  fx->NOS_effect = nos;
}

// The path is relative to the root, with a slash between levels. The result can be null when the
// model has no such child, so callers check it before asking for its game object.
Transform* Mount(GameObject& root, const char* path) { return root.transform().Find(path); }

}  // namespace

void AddRaceCarParts(GameObject& root, const CarModelEntry& entry, const GlobalManager* globalManager) {
  root.tag = "Player";
  root.layer = GameLayers::kPlayer;
  // The car brings its own gravity: hover force on the ground, fall gravity in the air.
  if (auto* body = root.GetComponent<Rigidbody>()) body->useGravity = false;
  AddEffects(root, globalManager);
  root.AddComponent<PathController>();
  root.AddComponent<WrongTurnAlert>();
  // The fields are set in the callback rather than after the call, so that the controller already
  // has its mounts when it wakes.
  auto* car = root.AddComponentWith<CarController_QV>([&](CarController_QV& c) {
    c.globalManager = globalManager;
    c.carBody_point = Mount(root, CarModels::kBodyPoint);
    c.CarBody = Mount(root, "carBody_point/CarBody");
    c.carBody_obj = c.CarBody ? c.CarBody->gameObject() : nullptr;
    c.wheels_point = Mount(root, CarModels::kWheelsPoint);
    Transform* wheels = Mount(root, "wheels_point/Wheels");
    c.wheels_obj = wheels ? wheels->gameObject() : nullptr;
    c.FrontLeftWheel = Mount(root, "wheels_point/Wheels/FrontLeftWheel");
    c.FrontRightWheel = Mount(root, "wheels_point/Wheels/FrontRightWheel");
    c.FailCam = Mount(root, CarModels::kFailCam);
  });
  auto* input = root.AddComponent<PlayerInput>();
  // The standard values go in first and the car's own after them, so an entry's value wins
  // wherever both set the same one.
  ApplyCarTuning(StandardCarTuning(), *car, input, "standard car tuning");
  ApplyCarTuning(entry.tuning, *car, input);
}

void AddOpponentParts(GameObject& root, const CarModelEntry& entry) {
  root.name = "Opponent_" + root.name;
  root.tag = "Opponent";
  root.layer = GameLayers::kOpponent;
  if (auto* body = root.GetComponent<Rigidbody>()) body->useGravity = false;
  auto* engine = Source(root, sound::kEngineLoop, true);
  engine->playOnAwake = true;
  // Opponents' engines play at half volume; the player's engine keeps the source's default.
  engine->SetVolume(0.5f);
  root.AddComponent<PathController>();
  auto* input = root.AddComponent<EnemyInput>();
  auto* car = root.AddComponentWith<EnemyController>([&](EnemyController& c) {
    c.shipBody = Mount(root, "carBody_point/CarBody");
    c.Car_Body_lod0 = c.shipBody ? c.shipBody->gameObject() : nullptr;
    c.FrontLeftWheel = Mount(root, "wheels_point/Wheels/FrontLeftWheel");
    c.FrontRightWheel = Mount(root, "wheels_point/Wheels/FrontRightWheel");
    c.EngineSound = engine;
  });
  ApplyOpponentTuning(StandardOpponentTuning(), *car, "standard opponent tuning");
  // Same layering as for the player; the text names the catalogue entry the values came from.
  ApplyOpponentTuning(entry.opponent, *car, "cars.json " + entry.model.key + " opponent");
  for (const char* wheel :
       {CarModels::kFrontLeft, CarModels::kFrontRight, CarModels::kBackLeft, CarModels::kBackRight}) {
    // The joined string is a temporary that lives until the end of this statement, long enough for
    // the lookup but not for keeping the pointer.
    Transform* anchor = Mount(root, (std::string("wheels_point/Wheels/") + wheel).c_str());
    // A model lacking one of the four anchors just goes without a rotator there; the other wheels
    // still get theirs.
    if (!anchor) continue;
    anchor->gameObject()->AddComponentWith<EnemyWheellRotator>([&](EnemyWheellRotator& spin) {
      spin.input = input;
      spin.VehicleController = car;
    });
  }
}

void AddRaceCarOrOpponentParts(GameObject& root, const CarModelEntry& entry,
                               const GlobalManager* globalManager) {
  // With no GameManager, or one whose PlayerCar is still unset, the car becomes the player's.
  // PlayerCar must therefore be set before the first opponent is built through this hook.
  const GameManager* race = GameManager::Instance;
  if (race && race->PlayerCar)
    AddOpponentParts(root, entry);
  else
    AddRaceCarParts(root, entry, globalManager);
}

std::string OpponentKey(int index) { return "opponent/" + std::to_string(index); }

void RegisterOpponentCars(const CarCatalog& catalog) {
  int index = 0;
  for (const CarModelEntry& entry : catalog.Entries()) {
    // The builder captures this pointer and reads the entry whenever a car is built, so the
    // entries must neither move nor be destroyed while the registrations are in use.
    const CarModelEntry* car = &entry;
    Assets::Register(OpponentKey(index++), [car](Transform* parent) {
      return CarModels::Build(*car, parent,
                              [](GameObject& root, const CarModelEntry& e) { AddOpponentParts(root, e); });
    });
  }
}

}  // namespace hl
