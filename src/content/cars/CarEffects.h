#pragma once
// The effects and sound of a car model, added by the race's car hook next to the behaviour components.
//
// The player's car gets the effects hub (VehicleAVFX) with everything it drives:
//
//   car root                  VehicleAVFX; audio: engine loop, skid loop, nitro loop, gear change, hits
//     Effects                 Landing (dust), Spark (wall sparks, world space), StartSmoke (inactive),
//                             TyreSmoke_L / TyreSmoke_R (TireBurnout emitters at the back wheels)
//     carBody_point/CarBody   NOS_effect (inactive; Flame0..Flame4, 3 and 4 are the double burn's),
//                             GearFlame (inactive), BrakeLight_L / BrakeLight_R (the brake-light material)
//     wheels_point/Wheels/*   a WheellRotator on each wheel anchor
//
// An opponent gets its engine loop (handed to its controller when it has one) and brake lights that
// stay dark. The speed lines, rain and coin sparkles are the race scene's own.
#include <memory>

namespace hl {

class AudioSource;
class GameObject;
class GlobalManager;
class Material;
class VehicleAVFX;
struct CarModelEntry;

enum class CarEffectsRole { Player, Opponent };

struct CarEffectsParts {
  VehicleAVFX* hub = nullptr;  // the player's car only
  AudioSource* engineAudio = nullptr;
  std::shared_ptr<Material> brakeLight;
};

// Call before anything on the car wakes up (inside the model's builder hook). `globalManager` gives the
// hub the profile's sound switch and the device quality; without it the hub keeps its defaults.
CarEffectsParts AddCarEffects(GameObject& carRoot, const CarModelEntry& entry, CarEffectsRole role,
                              const GlobalManager* globalManager = nullptr);

}  // namespace hl
