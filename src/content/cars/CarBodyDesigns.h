#pragma once
// The look of each car body: its parts (meshes with where they sit on the body) and the spots the model
// and the race hang things on (the decals, the thruster glows, the brake lamps, the nitro flames). One
// outline per silhouette, sized by the car's authored proportions; built once for each distinct body and
// kept for the run, so every copy of a car (garage, race, ghost) shares the same meshes.
//
// The body's outline is free; the car's collider and mounts are not part of it and stay where the
// proportions put them.
#include <memory>
#include <string>
#include <vector>

#include "content/cars/CarBodyMesh.h"
#include "platform/core/MathUtil.h"
#include "progress/CarBodyShape.h"

namespace hl {

struct CarBodyPart {
  enum class Look { Paint, Glass, Lamps };
  std::string name;  // "Hull", "Canopy", "Fin_L", "Spoiler", "SidePod_R", "Lamps", ...
  std::shared_ptr<Mesh> mesh;
  Vector3 position{0.0f};
  Quaternion rotation = Quat::identity;
  Look look = Look::Paint;  // the body's paint (its trim a shade of it), the canopy's glass, or the lamps
};

// A flat spot on the body's surface, `normal` pointing out of it.
struct CarSurfaceSpot {
  Vector3 position{0.0f};
  Vector3 normal = Vec3::up;
  float size = 0.55f;
};

// The mouth of a thruster nozzle, which faces backwards.
struct CarNozzle {
  Vector3 position{0.0f};
  float radius = 0.15f;
};

struct CarBodyDesign {
  std::vector<CarBodyPart> parts;
  CarSurfaceSpot hood, flankLeft, flankRight;
  std::vector<CarNozzle> thrusters;
  Vector3 brakeLamps[2];
  Vector3 brakeLampSize{0.3f, 0.08f, 0.05f};
  Vector3 exhaust{0.0f};       // where the nitro flames start, mid-tail
  float exhaustSpread = 0.4f;  // how far apart across the tail they burn
};

class CarBodyDesigns {
 public:
  static const CarBodyDesign& For(const CarBodyShape& shape);
  // Builds afresh, without keeping it.
  static CarBodyDesign Make(const CarBodyShape& shape);
};

}  // namespace hl
