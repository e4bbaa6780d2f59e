#pragma once
// One body builder per silhouette, each sized by the car's proportions. The sleek ones (wedge, needle,
// catamaran) are in SleekSilhouettes.cpp, the bulky ones (muscle, pod, hauler) in BulkySilhouettes.cpp.
#include "content/cars/CarBodyDesigns.h"
#include "content/cars/CarDesignKit.h"

namespace hl::car_silhouettes {

// What the builders write with: the kit's cross-sections and the body's three materials.
using Ring = CarDesignKit::Ring;
using Profile = CarDesignKit::Profile;
inline constexpr auto kPaint = CarBodyMesh::kPaint;
inline constexpr auto kTrim = CarBodyMesh::kTrim;
inline constexpr auto kLamp = CarBodyMesh::kLamp;

CarBodyDesign Wedge(const CarBodyShape& shape);
CarBodyDesign Needle(const CarBodyShape& shape);
CarBodyDesign Catamaran(const CarBodyShape& shape);
CarBodyDesign Muscle(const CarBodyShape& shape);
CarBodyDesign Pod(const CarBodyShape& shape);
CarBodyDesign Hauler(const CarBodyShape& shape);

}  // namespace hl::car_silhouettes
