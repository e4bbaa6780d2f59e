/*
 * Dresses a car model from the item indices saved in its car asset: each index is looked up in the
 * catalogue by kind, and the item's model, texture, colour or pose goes on the car. Decal,
 * suspension and body change at once, while the wheel set is mounted from the callback of an
 * asynchronous load. Paint and wrap write the same colour and texture of one body material, so
 * each sets both and the last one shown wins. The saved selection is only read here, so a preview
 * can pass another index and ShowBody brings the saved body look back.
 */
#include "progress/CarCustomization.h"

#include "platform/core/Debug.h"
#include "platform/render/MeshRenderer.h"
#include "progress/Cars.h"

namespace hl {
namespace {

const char* CarName(const CarCustomizer& car) {
  return car.car_SO ? car.car_SO->car_Name.c_str() : car.gameObject()->name.c_str();
}

// The item the index names; null (with a diagnostic) for an index outside the catalogue's list, which the
// callers show as the stock item: a bad index must not leave a car half dressed.
template <class T>
const T* Find(const CarCustomizer& car, const InventoryQV& inventory, ItemType type, int index) {
  // The cast gives null for a missing item and for an item of another class alike, so the one
  // check below covers both.
  auto* item = dynamic_cast<const T*>(inventory.Item(type, index));
  if (!item)
    Debug::LogError("car \"", CarName(car), "\": there is no ", NameOf(type), " item ", index,
                    " (the catalogue has ", inventory.ItemCount(type), "); showing the stock item");
  return item;
}

// A bad index is reported once, by Find, and replaced by item 0; a failed lookup of index 0 is not
// tried again. The result can still be null when the kind has no usable item 0, so callers test
// it.
template <class T>
const T* FindOrStock(const CarCustomizer& car, const InventoryQV& inventory, ItemType type, int index) {
  const T* item = Find<T>(car, inventory, type, index);
  return item || index == 0 ? item : dynamic_cast<const T*>(inventory.Item(type, 0));
}

Material* BodyMaterial(const CarCustomizer& car) {
  if (!car.carBody_mat) Debug::LogError("car \"", CarName(car), "\": the model has no body material");
  return car.carBody_mat.get();
}

}  // namespace

InstantiateHandle CarCustomization::Apply(CarCustomizer& car, const InventoryQV& inventory,
                                          StepCallback onStep, WheelsCallback onWheelsMounted) {
  // Holds its own copy of onStep, because the wheel callback calls it after Apply has returned.
  // The test matters because calling an empty std::function throws.
  auto step = [onStep] {
    if (onStep) onStep();
  };
  // The set is handed over before its step is counted, so a caller that finishes on the last step
  // already holds the wheels.
  InstantiateHandle wheels = LoadWheels(car, inventory, car.GetSelectedItemIndex(ItemType::Wheel),
                                        [onWheelsMounted, step](GameObject* set) {
                                          if (onWheelsMounted) onWheelsMounted(set);
                                          step();
                                        });
  ShowDecal(car, inventory, car.GetSelectedItemIndex(ItemType::Decal));
  step();
  ShowSuspension(car, inventory, car.GetSelectedItemIndex(ItemType::Suspension));
  step();
  ShowBody(car, inventory);
  step();
  return wheels;
}

InstantiateHandle CarCustomization::LoadWheels(CarCustomizer& car, const InventoryQV& inventory, int index,
                                               WheelsCallback onMounted) {
  const WheelQV* wheel = FindOrStock<WheelQV>(car, inventory, ItemType::Wheel, index);
  const AssetReference ref = wheel ? wheel->GetAssetReference() : AssetReference{};
  // The load can outlast the car, so the callback keeps a Ref and asks it again on arrival instead
  // of using the `car` reference.
  Ref<CarCustomizer> target(&car);
  return Assets::InstantiateAsync(ref, nullptr, [target, onMounted](const InstantiateHandle& done) {
    GameObject* wheels = done.Result();
    if (done.Status() != AsyncOperationStatus::Succeeded || !wheels) return;
    CarCustomizer* live = target.Get();
    if (!live || live->IsDestroying()) {
      // The car went while its wheels loaded (the player browsed on); the set would be left lying about.
      Assets::ReleaseInstance(wheels);
      return;
    }
    // Mounting comes first, so onMounted runs after the wheels have been moved to their anchors.
    live->SetWheelTransforms(wheels);
    if (onMounted) onMounted(wheels);
  });
}

void CarCustomization::ShowDecal(CarCustomizer& car, const InventoryQV& inventory, int index) {
  // Index 0 means no decal and is not looked up. An unknown index is reported and ends the same
  // way, with the decal objects hidden.
  const DecalQV* decal = index == 0 ? nullptr : Find<DecalQV>(car, inventory, ItemType::Decal, index);
  const bool show = decal != nullptr;
  if (show) {
    // The texture is set through the first decal object's material alone; the loop at the end only
    // switches the objects on or off.
    Transform* first = car.decalPos[0];
    MeshRenderer* renderer = first ? first->gameObject()->GetComponent<MeshRenderer>() : nullptr;
    if (renderer && renderer->material())
      renderer->material()->mainTexture = decal->_object;
    else
      Debug::LogError("car \"", CarName(car),
                      "\": the first decal object has no material to show a decal on");
  }
  for (Transform* spot : car.decalPos) {
    if (spot) spot->gameObject()->SetActive(show);
  }
}

void CarCustomization::ShowSuspension(CarCustomizer& car, const InventoryQV& inventory, int index) {
  if (const SuspensionQV* suspension = FindOrStock<SuspensionQV>(car, inventory, ItemType::Suspension, index))
    car.SetSuspensionTransforms(suspension->GetItem());
}

void CarCustomization::ShowPaint(CarCustomizer& car, const InventoryQV& inventory, int index) {
  Material* body = BodyMaterial(car);
  // The default colour and texture both come from the car asset, so without one the material is
  // left as it is.
  if (!body || !car.car_SO) return;
  const PaintQV* paint = index == 0 ? nullptr : Find<PaintQV>(car, inventory, ItemType::Paint, index);
  body->color = paint ? paint->color : car.car_SO->DefaulColor;
  // Set even when only the colour changes: a wrap shown before would otherwise keep its texture
  // under the new paint.
  body->mainTexture = car.car_SO->DefaultTexture;
}

void CarCustomization::ShowWrap(CarCustomizer& car, const InventoryQV& inventory, int index) {
  // An unknown wrap takes the same way as wrap 0: after the diagnostic the car shows its saved
  // paint, not paint 0.
  const WrapQV* wrap = index == 0 ? nullptr : Find<WrapQV>(car, inventory, ItemType::Wrap, index);
  if (!wrap) {
    ShowPaint(car, inventory, car.GetSelectedItemIndex(ItemType::Paint));
    return;
  }
  Material* body = BodyMaterial(car);
  if (!body) return;
  body->mainTexture = wrap->_object;
  // Replaces the colour that a paint left on the same material.
  body->color = Colors::White;
}

void CarCustomization::ShowBody(CarCustomizer& car, const InventoryQV& inventory) {
  const int wrap = car.GetSelectedItemIndex(ItemType::Wrap);
  // The index alone does not decide: with wrap 3 selected but isWrapApplied false, the car shows
  // its paint.
  if (car.IsWrapApplied() && wrap != 0)
    ShowWrap(car, inventory, wrap);
  else
    ShowPaint(car, inventory, car.GetSelectedItemIndex(ItemType::Paint));
}

}  // namespace hl
