#pragma once
// One body builder per silhouette, each sized by the car's proportions. The sleek ones (wedge, needle,
// catamaran) are in SleekSilhouettes.cpp, the bulky ones (muscle, pod, hauler) in BulkySilhouettes.cpp.
#include "content/cars/CarBodyDesigns.h"

namespace hl::car_silhouettes {

CarBodyDesign Wedge(const CarBodyShape& shape);
CarBodyDesign Needle(const CarBodyShape& shape);
CarBodyDesign Catamaran(const CarBodyShape& shape);
CarBodyDesign Muscle(const CarBodyShape& shape);
CarBodyDesign Pod(const CarBodyShape& shape);
CarBodyDesign Hauler(const CarBodyShape& shape);

}  // namespace hl::car_silhouettes
