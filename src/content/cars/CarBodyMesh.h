#pragma once
// The meshes of a procedural hover-car body, made from a car's authored proportions. The body points along
// +Z with its underside at y = 0. Pieces that take the paint (hull, fins, pods, wing) are separate meshes
// so the model can give them one shared body material; the canopy is glass and keeps its own.
#include <memory>

#include "platform/render/Mesh.h"
#include "progress/CarBodyShape.h"

namespace hl {

class CarBodyMesh {
 public:
  // The slab with its tapered nose and a slightly narrower tail.
  static std::shared_ptr<Mesh> Hull(const CarBodyShape& shape);
  static std::shared_ptr<Mesh> Canopy(const CarBodyShape& shape);
  // A thin swept tail fin standing on y = 0, its trailing edge at z = 0.
  static std::shared_ptr<Mesh> Fin(const CarBodyShape& shape);
  // The rear wing with its two struts, standing on y = 0.
  static std::shared_ptr<Mesh> Spoiler(const CarBodyShape& shape);
  // An intake pod lying along Z.
  static std::shared_ptr<Mesh> SidePod(const CarBodyShape& shape);

  // Height of the hull's top at `z` (the hood falls towards the nose).
  static float TopAt(const CarBodyShape& shape, float z);
};

}  // namespace hl
