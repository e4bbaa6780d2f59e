#pragma once
// Puts a car's saved customization on a freshly loaded car model, and the single-item changes the garage's
// previews are made of. Used by the garage's showroom car and by the race when it loads the player's car.
//
// Apply() runs four steps: the wheel set is loaded asynchronously and mounted on a later frame; decal,
// suspension and body are set at once. `onStep` runs after each finished step, so with the model's own load
// the caller counts five. A wheel set that fails to load leaves the car without wheels and its step is never
// counted. The car's state must have been loaded (Cars::GetFromJson) first.
#include <functional>

#include "platform/assets/Assets.h"
#include "progress/CarCustomizer.h"
#include "progress/InventoryQV.h"

namespace hl {

class CarCustomization {
 public:
  using StepCallback = std::function<void()>;
  // The mounted wheel-set instance; the caller keeps it as the car's current set and releases it (after
  // Wheels_manager::GetWheelsBack) when the set or the car goes.
  using WheelsCallback = std::function<void(GameObject* wheels)>;

  // Answers the wheel set's load, so that a caller can tell when the set fails to arrive (its step is
  // then never counted).
  static InstantiateHandle Apply(CarCustomizer& car, const InventoryQV& inventory, StepCallback onStep,
                                 WheelsCallback onWheelsMounted = {});

  // Loads wheel set `index` with no parent and mounts it on the car when it arrives. If the car is gone by
  // then, the new set is released again and `onMounted` is not called.
  static InstantiateHandle LoadWheels(CarCustomizer& car, const InventoryQV& inventory, int index,
                                      WheelsCallback onMounted);
  // Decal 0 hides the three decal objects; any other shows all three with that decal's texture.
  static void ShowDecal(CarCustomizer& car, const InventoryQV& inventory, int index);
  static void ShowSuspension(CarCustomizer& car, const InventoryQV& inventory, int index);
  // The paint's colour (the car's own DefaulColor for paint 0) over the car's DefaultTexture.
  static void ShowPaint(CarCustomizer& car, const InventoryQV& inventory, int index);
  // The wrap's texture over opaque white; wrap 0 shows the car's saved paint instead.
  static void ShowWrap(CarCustomizer& car, const InventoryQV& inventory, int index);
  // What the saved state puts on the body: the wrap when one is applied and it is not wrap 0, else the paint.
  static void ShowBody(CarCustomizer& car, const InventoryQV& inventory);
};

}  // namespace hl
