/*
 * Picks the silhouette function that builds a body from its proportions, and keeps finished bodies
 * in a list searched by comparing whole shapes.
 */
#include "content/cars/CarBodyDesigns.h"

#include <utility>

#include "content/cars/CarSilhouettes.h"

namespace hl {

CarBodyDesign CarBodyDesigns::Make(const CarBodyShape& shape) {
  switch (shape.silhouette) {
    case CarSilhouette::Muscle:
      return car_silhouettes::Muscle(shape);
    case CarSilhouette::Pod:
      return car_silhouettes::Pod(shape);
    case CarSilhouette::Needle:
      return car_silhouettes::Needle(shape);
    case CarSilhouette::Hauler:
      return car_silhouettes::Hauler(shape);
    case CarSilhouette::Catamaran:
      return car_silhouettes::Catamaran(shape);
    case CarSilhouette::Wedge:
      break;
  }
  // Wedge breaks out to here, as would a value outside the enum, so a body is returned either way.
  return car_silhouettes::Wedge(shape);
}

const CarBodyDesign& CarBodyDesigns::For(const CarBodyShape& shape) {
  // A handful of bodies for the whole run: the garage's cars, and whatever a test builds.
  static std::vector<std::pair<CarBodyShape, std::unique_ptr<CarBodyDesign>>> built;
  for (const auto& [known, design] : built) {
    if (known == shape) return *design;
  }
  // The list holds pointers, so references handed out earlier survive when the vector grows.
  built.emplace_back(shape, std::make_unique<CarBodyDesign>(Make(shape)));
  return *built.back().second;
}

}  // namespace hl
