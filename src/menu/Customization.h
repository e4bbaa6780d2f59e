#pragma once
// The customization screen: the player dresses the owned car on display in the garage. A category
// (paint, wheels, decal, wrap, suspension) lists its items; touching one previews it on the showroom car,
// a locked one is bought with silver at the touch, and APPLY saves the previewed item as the car's choice.
// Previews change only the showroom model: leaving a category or the screen without applying puts back
// what is applied (the garage's appliedCust). Wrap and paint exclude each other in the saved state.
#include <array>
#include <cstdint>
#include <vector>

#include "menu/Category_Btn.h"
#include "menu/Menu.h"
#include "platform/core/MathUtil.h"
#include "progress/CarEnums.h"

namespace hl {

class Button;
class CarCustomizer;
class CustItemBtn;
class GP_AudioManager;
class Garage;
class GlobalManager;
class InventoryQV;
class Transform;

class Customization : public Menu {
 public:
  static const int InAnim;   // "CustomizeIn"
  static const int OutAnim;  // "CustomizeOut"
  static constexpr const char* kInClip = "CustomizeIn";
  static constexpr const char* kOutClip = "CustomizeOut";

  Customization();

  Garage* garage = nullptr;
  std::array<Category_Btn, kItemTypeCount> categories{};  // indexed by ItemType value
  ItemType CurrentType = ItemType::Paint;
  Color ActiveColor{0.93f, 0.95f, 1.0f, 1.0f};
  Color InActiveColor{1.0f, 0.74f, 0.16f, 1.0f};
  CarCustomizer* carCustomizer = nullptr;
  std::vector<CustItemBtn*> Items;  // button i shows item i
  Transform* SeclectedItemUI = nullptr;
  Button* ApplyItemBtn = nullptr;
  ItemType PreviousType = ItemType::Paint;
  std::int32_t currentItemIndex = 0;

  GlobalManager* GM = nullptr;
  const InventoryQV* inventory = nullptr;
  GP_AudioManager* sounds = nullptr;  // the air wrench of an applied item (may be null)

  void InitializeCustomization(GameObject* car);
  // Shows the panel again as it was left (coming back from the shop).
  void Initialize() override;
  void InitializeCategory(int itemType);
  void ApplyItem();
  void OpenShopFromCustomization();
  void BackToGarage();

  // The previews of the garage, by kind.
  void Preview(ItemType type, int index);
  // Whether item `index` of a kind is unlocked for the car on screen.
  bool IsUnlocked(ItemType type, int index) const;

 private:
  void SetUpCategory(ItemType type);
  void ResetSelectedCustomization();
  void SetUpItemButton(CustItemBtn& button, ItemType type, int index);
  void PlaceMarker(int index);
  Category_Btn& CategoryOf(ItemType type) { return categories[static_cast<std::size_t>(IndexOf(type))]; }
};

}  // namespace hl
