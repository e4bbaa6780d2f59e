/*
 * Dresses a finished car model with particle emitters, audio sources, brake lamps and wheel
 * components. The entry point picks a path by role: the player's path fills a VehicleAVFX hub with
 * pointers to what it builds, while the opponent's adds just an engine loop and dark lamps. Mounts
 * are found by name and positions come from the car's own body shape and design, so the model's
 * tree must already stand when this runs. Effects meant for later are built inactive, silent or
 * with emission off, and wait for whoever holds the pointers.
 */
#include "content/cars/CarEffects.h"

#include <string>
#include <string_view>

#include "content/audio/SoundBank.h"
#include "content/cars/CarBodyDesigns.h"
#include "content/cars/CarModels.h"
#include "environment/DisableAfter.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "progress/CarCatalog.h"
#include "vehicles/EnemyController.h"
#include "vehicles/TireBurnout.h"
#include "vehicles/VehicleAVFX.h"
#include "vehicles/WheellRotator.h"

namespace hl {
namespace {

constexpr float kOpponentEngineVolume = 0.5f;
constexpr float kSkidmarkIntensity = 0.6f;
constexpr int kFlameCount = 5;  // 0..2 burn on a single shot; 3 and 4 join on the double
const Color kNitroFlame{0.35f, 0.65f, 1.0f, 1.0f};
const Color kExhaustFlame{1.0f, 0.55f, 0.15f, 1.0f};
const Color kDust{0.62f, 0.56f, 0.48f, 0.55f};
const Color kSmoke{0.85f, 0.85f, 0.88f, 0.45f};
const Color kSpark{1.0f, 0.8f, 0.3f, 1.0f};
const Color kLampOff{0.3f, 0.6f, 0.8f, 1.0f};  // an opponent never brakes for show: the lamps stay dark

// Emitters point along their +Z; the car's exhausts point backwards.
const Quaternion kBackwards = Quat::Euler(0.0f, 180.0f, 0.0f);

// Only looks a mount up by its slash-separated path and creates nothing; the callers test the
// result for null.
Transform* Mount(GameObject& root, std::string_view path) { return root.transform().Find(path); }

// Each call adds another source to the same root, so one car carries several side by side. An
// empty `clip` leaves the source without one, and looping sources stay silent too until something
// plays them.
AudioSource* Source(GameObject& root, std::string_view clip, bool loop) {
  auto* source = root.AddComponentWith<AudioSource>([&](AudioSource& s) {
    s.playOnAwake = false;
    if (!clip.empty()) s.SetClip(SoundBank::Shared().Get(clip));
    s.SetLoop(loop);
  });
  return source;
}

GameObject* Child(const std::string& name, Transform* parent, const Vector3& position,
                  const Quaternion& rotation = Quat::identity) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalRotation(rotation);
  return go;
}

// A short jet of fire from an exhaust.
ParticleSystem* Flame(GameObject& go, const Color& color, float size) {
  // About 90 * 0.18 = 16 particles are alive at a time, well under the cap of 40, so the jet
  // doesn't thin out. Raise the cap along with the rate or the lifetime.
  return go.AddComponentWith<ParticleSystem>([&](ParticleSystem& p) {
    p.startColor = color;
    p.startLifetime = 0.18f;
    p.startSpeed = 6.0f;
    p.startSize = size;
    p.endSizeMultiplier = 0.2f;
    p.startVariation = 0.2f;
    p.shapeAngle = 6.0f;
    p.shapeRadius = 0.05f;
    p.emission.rateOverTime = 90.0f;
    p.maxParticles = 40;
  });
}

// A one-off puff: nothing until played, then a burst.
ParticleSystem* Burst(GameObject& go, const Color& color, int count, float lifetime, float speed,
                      float size) {
  return go.AddComponentWith<ParticleSystem>([&](ParticleSystem& p) {
    p.playOnAwake = false;
    p.looping = false;
    p.duration = lifetime;
    p.startColor = color;
    p.startLifetime = lifetime;
    p.startSpeed = speed;
    p.startSize = size;
    p.startVariation = 0.3f;
    p.endSizeMultiplier = 2.0f;
    p.shape = ParticleShape::Sphere;
    p.shapeRadius = 0.6f;
    p.emission.rateOverTime = 0.0f;
    // The whole puff leaves at time zero. With a rate of 0 this burst is the sole emission, so a
    // cap equal to `count` is just enough.
    p.emission.bursts.push_back({0.0f, count});
    p.maxParticles = count;
  });
}

// Smoke that pours out while its emission is on; the burnout switches it.
ParticleSystem* TyreSmoke(GameObject& go) {
  return go.AddComponentWith<ParticleSystem>([](ParticleSystem& p) {
    p.startColor = kSmoke;
    p.startLifetime = 0.9f;
    p.startSpeed = 1.2f;
    p.startSize = 0.6f;
    p.endSizeMultiplier = 3.0f;
    p.startVariation = 0.3f;
    p.shapeAngle = 35.0f;
    p.shapeRadius = 0.2f;
    p.simulationSpace = ParticleSpace::World;  // the smoke stays behind the sliding car
    // The emitter may run from the start without showing anything; turning emission on later gives
    // about 30 * 0.9 = 27 live particles, within the cap of 60.
    p.emission.enabled = false;
    p.emission.rateOverTime = 30.0f;
    p.maxParticles = 60;
  });
}

void BuildNitroFlames(const CarBodyShape& s, Transform* body, VehicleAVFX& fx) {
  const CarBodyDesign& design = CarBodyDesigns::For(s);
  GameObject* nos = Child("NOS_effect", body, design.exhaust, kBackwards);
  // The main three across the tail, the double burn's two further out and lower.
  const float spread = design.exhaustSpread;
  // Offsets from the exhaust, in the half-turned space of the group: y is kept, x is mirrored,
  // which a symmetric layout doesn't show. With a spread of 0.3 and a height of 1.2, the main
  // flames sit at x = ±0.3 and, between them, 0.18 higher; the outer pair sits at x = ±0.57, 0.12
  // lower.
  const Vector3 spots[kFlameCount] = {{-spread, 0.0f, 0.0f},
                                      {spread, 0.0f, 0.0f},
                                      {0.0f, s.height * 0.15f, 0.0f},
                                      {-spread * 1.9f, -s.height * 0.1f, 0.0f},
                                      {spread * 1.9f, -s.height * 0.1f, 0.0f}};
  for (int i = 0; i < kFlameCount; ++i) {
    GameObject* flame = Child("Flame" + std::to_string(i), &nos->transform(), spots[i]);
    Flame(*flame, kNitroFlame, i < 3 ? 0.35f : 0.28f);
    // Off in their own right, so activating the group alone lights three flames; these two must be
    // activated separately.
    if (i >= 3) flame->SetActive(false);
  }
  nos->SetActive(false);
  fx.NOS_effect = nos;

  GameObject* gearFlame = Child("GearFlame", body, nos->transform().localPosition(), kBackwards);
  for (float side : {-1.0f, 1.0f}) {
    ParticleSystem* puff =
        Flame(*Child(side < 0 ? "Flame_L" : "Flame_R", &gearFlame->transform(), {side * spread, 0.0f, 0.0f}),
              kExhaustFlame, 0.3f);
    // Flame gives a steady jet; this turns it into a puff of about 90 * 0.25 = 22 particles for a
    // gear change.
    puff->looping = false;
    puff->duration = 0.25f;
  }
  gearFlame->AddComponentWith<DisableAfter>([](DisableAfter& d) { d.Time = 0.4f; });
  gearFlame->SetActive(false);
  fx.GearFlame = gearFlame;
}

// Both lamps share the returned material, so one colour change on it switches the pair. `off` is
// the colour they start with. Without a body no lamps are built, but the material still comes
// back, so callers need no null check.
std::shared_ptr<Material> BuildBrakeLights(const CarBodyShape& s, Transform* body, const Color& off) {
  auto light = std::make_shared<Material>(off, Material::Shader::Unlit);
  light->name = "BrakeLight";
  if (!body) return light;
  const CarBodyDesign& design = CarBodyDesigns::For(s);
  auto mesh = MeshBuilder::Box(design.brakeLampSize);
  for (int i = 0; i < 2; ++i) {
    GameObject* lamp = Child(i == 0 ? "BrakeLight_L" : "BrakeLight_R", body, design.brakeLamps[i]);
    auto* renderer = lamp->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetMaterial(light);
    renderer->shadowCastingMode = ShadowCasting::Off;
  }
  return light;
}

// These hang under the root rather than the body, so they stay level at the ground while the body
// rolls.
void BuildGroundEffects(const CarBodyShape& s, GameObject& root, VehicleAVFX& fx) {
  Transform* effects = &Child("Effects", &root.transform(), Vec3::zero)->transform();
  fx.Landing = Burst(*Child("Landing", effects, {0.0f, 0.1f, 0.0f}), kDust, 24, 0.7f, 3.0f, 0.7f);
  ParticleSystem* spark = Burst(*Child("Spark", effects, {0.0f, 0.4f, 0.0f}), kSpark, 30, 0.4f, 7.0f, 0.08f);
  // Burst is tuned for dust, which swells from a sphere; sparks override that to fall, shrink and
  // fly out from a single point.
  spark->gravityModifier = 1.0f;
  spark->endSizeMultiplier = 0.5f;
  spark->shape = ParticleShape::Point;
  spark->simulationSpace = ParticleSpace::World;  // the car moves on; the sparks stay at the wall
  fx.Spark = spark;

  // The same formulas as the back wheel anchors in CarModels, so the smoke rises at the tyres;
  // change both together. For a car 2.0 wide and 4.4 long with an inset of 0.2, x is 0.8 and back
  // is -1.8.
  const float x = s.width / 2.0f - s.wheelInset, back = -s.length / 2.0f + s.wheelInset + 0.2f;
  GameObject* start = Child("StartSmoke", effects, Vec3::zero);
  for (float side : {-1.0f, 1.0f})
    Burst(*Child(side < 0 ? "Puff_L" : "Puff_R", &start->transform(), {side * x, 0.1f, back}, kBackwards),
          kSmoke, 20, 1.0f, 2.0f, 0.6f)
        ->playOnAwake = true;
  // Longer than the puffs' nominal lifetime of 1.0, so the smoke can fade before the group goes.
  start->AddComponentWith<DisableAfter>([](DisableAfter& d) { d.Time = 1.2f; });
  start->SetActive(false);
  fx.StartSmoke = start;

  for (float side : {-1.0f, 1.0f}) {
    GameObject* smoke =
        Child(side < 0 ? "TyreSmoke_L" : "TyreSmoke_R", effects, {side * x, 0.1f, back}, kBackwards);
    TyreSmoke(*smoke);
    // The burnout component sits on the same object as its emitter, and is pointed at the hub of
    // its own car.
    smoke->AddComponentWith<TireBurnout>([&](TireBurnout& t) { t.vfx = &fx; });
  }
}

void BuildSounds(GameObject& root, VehicleAVFX& fx) {
  fx.engineAudio = Source(root, sound::kEngineLoop, true);
  // Set after the source was added, which works because nothing on the car has woken up yet.
  fx.engineAudio->playOnAwake = true;
  fx.SkidSound = Source(root, sound::kSkidLoop, true);
  fx.BoostSound = Source(root, sound::kNitroLoop, true);
  fx.GearSound = Source(root, sound::kGearChange, false);
  // No clip of its own: small and large hits share this source, and their clips are kept on the
  // hub beside it.
  fx.HitSource = Source(root, {}, false);
  fx.SmallHitSound = SoundBank::Shared().Get(sound::kSmallHit);
  fx.largeHitSound = SoundBank::Shared().Get(sound::kLargeHit);
}

void AddWheelRotators(GameObject& root) {
  for (const char* wheel :
       {CarModels::kFrontLeft, CarModels::kFrontRight, CarModels::kBackLeft, CarModels::kBackRight}) {
    Transform* anchor =
        Mount(root, std::string(CarModels::kWheelsPoint) + "/" + CarModels::kWheels + "/" + wheel);
    // A model lacking one of the anchors still gets rotators on the others.
    if (!anchor) continue;
    anchor->gameObject()->AddComponentWith<WheellRotator>(
        [](WheellRotator& w) { w.SkidmarkIntensity = kSkidmarkIntensity; });
  }
}

Transform* BodyOf(GameObject& root) {
  return Mount(root, std::string(CarModels::kBodyPoint) + "/" + CarModels::kBody);
}

CarEffectsParts AddPlayerEffects(GameObject& root, const CarModelEntry& entry,
                                 const GlobalManager* globalManager) {
  CarEffectsParts parts;
  // The hub is filled inside its set-up callback, so its pointers are in place by the time it
  // wakes.
  VehicleAVFX* fx = root.AddComponentWith<VehicleAVFX>([&](VehicleAVFX& hub) {
    hub.globalManager = globalManager;
    BuildSounds(root, hub);
    Transform* body = BodyOf(root);
    // Lamps go under Suspension, where the hull parts are, so they follow the pose that suspension
    // items give the body. A model without that node gets them on the body itself.
    Transform* lamps = body ? body->Find("Suspension") : nullptr;
    hub.BrakeLight = BuildBrakeLights(entry.body, lamps ? lamps : body, hub.NoBrakeColor);
    // With no body there is nowhere to mount the flames, and the hub's two flame pointers are left
    // as they were.
    if (body) BuildNitroFlames(entry.body, body, hub);
    BuildGroundEffects(entry.body, root, hub);
  });
  AddWheelRotators(root);
  parts.hub = fx;
  parts.engineAudio = fx->engineAudio;
  parts.brakeLight = fx->BrakeLight;
  return parts;
}

// `hub` stays null in the result, so code shared by both roles must test it.
CarEffectsParts AddOpponentEffects(GameObject& root, const CarModelEntry& entry) {
  CarEffectsParts parts;
  parts.engineAudio = Source(root, sound::kEngineLoop, true);
  parts.engineAudio->playOnAwake = true;
  parts.engineAudio->SetVolume(kOpponentEngineVolume);
  // The controller must be on the root before this call to receive the engine loop, and a source
  // it already has is kept.
  if (auto* car = root.GetComponent<EnemyController>(); car && !car->EngineSound)
    car->EngineSound = parts.engineAudio;
  Transform* body = BodyOf(root);
  Transform* lamps = body ? body->Find("Suspension") : nullptr;
  parts.brakeLight = BuildBrakeLights(entry.body, lamps ? lamps : body, kLampOff);
  return parts;
}

}  // namespace

CarEffectsParts AddCarEffects(GameObject& carRoot, const CarModelEntry& entry, CarEffectsRole role,
                              const GlobalManager* globalManager) {
  // Opponents ignore `globalManager`, as they have no hub to hand it to.
  if (role == CarEffectsRole::Opponent) return AddOpponentEffects(carRoot, entry);
  return AddPlayerEffects(carRoot, entry, globalManager);
}

}  // namespace hl
