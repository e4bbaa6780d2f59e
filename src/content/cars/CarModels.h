#pragma once
// The car models of the garage and the race, as prefabs "car/<index>" built from each car's authored body
// proportions and silhouette (CarBodyDesigns). Each root carries the car's CarCustomizer (linked to its Cars
// asset), a Rigidbody and a box collider sized by the proportions alone, and the named mounts the car's
// behaviour uses:
//
//   car root                  CarCustomizer, Rigidbody, BoxCollider
//     carBody_point           home mount of the body
//       CarBody               the visual body that rolls and spins
//         Suspension          car_body: the pose suspension items give the body
//           Hull, Canopy, Fin*, Spoiler, SidePod*   all but the glass share carBody_mat, their dark
//                                                   trim a shade of it
//           Lamps                   every head and marker lamp of the body, unlit
//           Thruster_L, Thruster_R  (the glows in the nozzles)
//           Decal_Hood, Decal_Left, Decal_Right     (decalPos, one shared decal material)
//     wheels_point            home mount of the wheels
//       Wheels
//         FrontLeftWheel, FrontRightWheel, BackLeftWheel, BackRightWheel   (the wheel anchors)
//     FailCam                 camera mount for a lost race, inactive
//
// The behaviour components (car controller, input, effects) belong to the race; they are added by the hook
// given at registration, which runs inside the builder before anything on the new car wakes up.
#include <functional>

#include "platform/core/GameObject.h"
#include "progress/CarCatalog.h"

namespace hl {

using CarPrefabHook = std::function<void(GameObject& root, const CarModelEntry& entry)>;

class CarModels {
 public:
  // Registers "car/<i>" for every car of the catalogue, which must outlive the registrations.
  static void Register(const CarCatalog& catalog, CarPrefabHook hook = {});
  // Builds one car model under `parent` (or at the root of the active scene).
  static GameObject* Build(const CarModelEntry& entry, Transform* parent, const CarPrefabHook& hook = {});
  // The car's body alone, see-through and casting no shadow, with no collider, body or behaviour: the
  // best-run ghost, which the race can neither hit nor trigger anything with.
  static GameObject* BuildGhost(const CarModelEntry& entry);

  // Mount names, for the code that looks them up.
  static constexpr const char* kBodyPoint = "carBody_point";
  static constexpr const char* kBody = "CarBody";
  static constexpr const char* kWheelsPoint = "wheels_point";
  static constexpr const char* kWheels = "Wheels";
  static constexpr const char* kFrontLeft = "FrontLeftWheel";
  static constexpr const char* kFrontRight = "FrontRightWheel";
  static constexpr const char* kBackLeft = "BackLeftWheel";
  static constexpr const char* kBackRight = "BackRightWheel";
  static constexpr const char* kFailCam = "FailCam";
};

}  // namespace hl
