#pragma once
// The proportions of a car's procedural hover-car body, authored per car in data/cars.json and turned into
// meshes by the car model builder. Lengths are world units; the body points along +Z.
#include "progress/CarEnums.h"

namespace hl {

struct CarBodyShape {
  float length = 4.2f;
  float width = 1.9f;
  float height = 0.7f;       // body slab at its thickest
  float noseLength = 1.2f;   // the tapered front part of `length`
  float noseHeight = 0.35f;  // share of `height` left at the tip of the nose (0..1)
  float noseWidth = 0.55f;   // share of `width` left at the tip of the nose (0..1)
  float canopyLength = 1.4f;
  float canopyHeight = 0.45f;
  float canopyOffset = -0.2f;  // canopy centre along Z from the body centre
  int fins = 2;                // tail fins: 0, 1 (centre) or 2 (at the sides)
  float finHeight = 0.5f;
  float spoilerHeight = 0.0f;  // 0: no rear wing
  bool sidePods = false;       // intake pods along the flanks
  float wheelInset = 0.35f;    // wheel anchors this far in from the body's corners
  // Only the look: the collider and the mounts come from the numbers above, whatever the outline.
  CarSilhouette silhouette = CarSilhouette::Wedge;

  bool operator==(const CarBodyShape&) const = default;
};

}  // namespace hl
