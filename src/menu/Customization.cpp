/*
 * Runs the screen on three values: CurrentType and currentItemIndex name the item being looked at,
 * PreviousType the category set up last. InitializeCustomization binds the car and opens paint;
 * InitializeCategory puts the applied look back and then lists another category. Item buttons call
 * Preview, which only forwards to the garage, and ApplyItem, which writes the current item to the
 * car and to the garage's appliedCust.
 */
#include "menu/Customization.h"

#include <string>

#include "cameras/MainMenuCameraControl.h"
#include "menu/CustItemBtn.h"
#include "menu/Garage.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/CarCustomizer.h"
#include "progress/Cars.h"
#include "progress/InventoryQV.h"
#include "services/GP_AudioManager.h"

namespace hl {

const int Customization::InAnim = AnimationHash(Customization::kInClip);
const int Customization::OutAnim = AnimationHash(Customization::kOutClip);

// The clip hashes are worked out again here, so construction does not depend on the static InAnim
// and OutAnim having been initialised first.
Customization::Customization()
    : Menu(MenuPanels::Customization, AnimationHash(kInClip), AnimationHash(kOutClip)) {}

void Customization::InitializeCustomization(GameObject* car) {
  Initialize();
  // Set before SetUpCategory, which reads the selected item and the locks through it. With no car
  // it is null: item 0 is then current and every item counts as locked.
  carCustomizer = car ? car->GetComponent<CarCustomizer>() : nullptr;
  SetUpCategory(ItemType::Paint);
}

void Customization::Initialize() { Menu::Initialize(); }

void Customization::InitializeCategory(int itemType) {
  if (itemType < 0 || itemType >= kItemTypeCount) {
    Debug::LogError("customization: there is no category ", itemType);
    return;
  }
  // Has to come before SetUpCategory: the reset needs PreviousType and currentItemIndex as they
  // stand for the category being left, and SetUpCategory overwrites both.
  ResetSelectedCustomization();
  SetUpCategory(static_cast<ItemType>(itemType));
}

void Customization::SetUpCategory(ItemType type) {
  // The old button is restored before the new one is marked. When both are the same category, as
  // on the first opening with paint, the marking therefore wins.
  Category_Btn& previous = CategoryOf(PreviousType);
  if (previous.Btn) previous.Btn->SetInteractable(true);
  if (previous.Icon_Ph) previous.Icon_Ph->sprite = previous.Active_Icon;
  if (previous.CategoryText) previous.CategoryText->color = ActiveColor;

  CurrentType = type;
  Category_Btn& current = CategoryOf(type);
  MainMenuManager* menus = MainMenuManager::Instance;
  if (menus && menus->Cam) menus->Cam->ChangeCamera(current.CameraAngles);
  // The category on show wears the InActive icon and colour and cannot be pressed; the Active set
  // belongs to the buttons that can.
  if (current.Btn) current.Btn->SetInteractable(false);
  if (current.Icon_Ph) current.Icon_Ph->sprite = current.InActive_Icon;
  if (current.CategoryText) current.CategoryText->color = InActiveColor;

  PreviousType = CurrentType;
  if (ApplyItemBtn) ApplyItemBtn->SetInteractable(false);
  // Starting from the car's selected item means that a first touch on that item is ignored by
  // CustItemBtn::SelectItem.
  currentItemIndex = carCustomizer ? carCustomizer->GetSelectedItemIndex(type) : 0;
  PlaceMarker(currentItemIndex);

  const int shown = static_cast<int>(current.ItemIcons.size());
  for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
    CustItemBtn* button = Items[static_cast<std::size_t>(i)];
    if (!button) continue;
    // The list is as long as the category: the buttons past its end are not on screen.
    button->gameObject()->SetActive(i < shown);
    if (i < shown) SetUpItemButton(*button, type, i);
  }
}

// index must be below the category's ItemIcons size, which SetUpCategory ensures with i < shown.
// ItemTints may be shorter: a picture without a tint is drawn white.
void Customization::SetUpItemButton(CustItemBtn& button, ItemType type, int index) {
  const Category_Btn& category = CategoryOf(type);
  const auto at = static_cast<std::size_t>(index);
  button.item_SO = inventory ? inventory->Item(type, index) : nullptr;
  if (button.ItemPH) {
    button.ItemPH->sprite = category.ItemIcons[at];
    button.ItemPH->color = at < category.ItemTints.size() ? category.ItemTints[at] : Colors::White;
  }
  if (button.Name) button.Name->text = button.item_SO ? button.item_SO->Name : std::string();
  const bool unlocked = IsUnlocked(type, index);
  if (button.LockObj) button.LockObj->SetActive(!unlocked);
  if (!unlocked && button.Price && button.item_SO)
    button.Price->text = std::to_string(button.item_SO->silverPrice);
}

void Customization::PlaceMarker(int index) {
  if (!SeclectedItemUI) return;
  // Item 0 gets no marker, and neither does an index outside Items or a slot without a button; the
  // marker is hidden for them.
  const bool shown = index != 0 && index >= 0 && index < static_cast<int>(Items.size()) &&
                     Items[static_cast<std::size_t>(index)];
  SeclectedItemUI->gameObject()->SetActive(shown);
  if (!shown) return;
  // The marker fills its button: hung under it, it sits wherever the button is laid out.
  SeclectedItemUI->SetParent(&Items[static_cast<std::size_t>(index)]->transform(), false);
}

// Missing data counts as locked: no car, a negative index, or a kind or index beyond the stored
// lists.
bool Customization::IsUnlocked(ItemType type, int index) const {
  if (!carCustomizer || !carCustomizer->car_SO || index < 0) return false;
  const CarDataQV& state = carCustomizer->car_SO->_cardata;
  const auto kind = static_cast<std::size_t>(IndexOf(type));
  if (kind >= state.categories.size()) return false;
  const std::vector<bool>& unlocked = state.categories[kind].UnlockItems;
  return static_cast<std::size_t>(index) < unlocked.size() && unlocked[static_cast<std::size_t>(index)];
}

void Customization::Preview(ItemType type, int index) {
  if (!garage) return;
  switch (type) {
    case ItemType::Paint:
      garage->ApplyfromCustomization_Paint(index);
      break;
    case ItemType::Wheel:
      garage->ApplyfromCustomization_Wheel(index);
      break;
    case ItemType::Decal:
      garage->ApplyfromCustomization_Decal(index);
      break;
    case ItemType::Wrap:
      garage->ApplyfromCustomization_Wrap(index);
      break;
    case ItemType::Suspension:
      garage->ApplyfromCustomization_Suspension(index);
      break;
  }
}

// Wheels, decal and suspension go back only when the current item differs from the applied one;
// with decal 2 applied and 5 current, decal 2 is previewed again. The wrap or paint is put back on
// every call, whichever category is being left.
void Customization::ResetSelectedCustomization() {
  if (!garage) return;
  const AppliedCust& applied = garage->appliedCust;
  const int a = applied[PreviousType].index;
  if (a != currentItemIndex && (PreviousType == ItemType::Suspension || PreviousType == ItemType::Decal ||
                                PreviousType == ItemType::Wheel))
    Preview(PreviousType, a);
  if (applied.IsWrapApplied)
    garage->ApplyfromCustomization_Wrap(applied[ItemType::Wrap].index);
  else
    garage->ApplyfromCustomization_Paint(applied[ItemType::Paint].index);
}

// Does not test the lock itself: SelectItem keeps ApplyItemBtn off while the chosen item is
// locked.
void Customization::ApplyItem() {
  if (ApplyItemBtn) ApplyItemBtn->SetInteractable(false);
  Cars* car = carCustomizer ? carCustomizer->car_SO : nullptr;
  if (!garage || !car) return;
  garage->appliedCust[CurrentType].index = currentItemIndex;
  car->SetDefaultIndex(CurrentType, currentItemIndex);
  PlaceMarker(currentItemIndex);
  // Applying a wrap or a paint sets the flag for that kind and returns the other's default on the
  // car to 0. appliedCust keeps the other's old index, but IsWrapApplied decides which of the two
  // a reset puts back.
  if (CurrentType == ItemType::Wrap) {
    car->_cardata.isWrapApplied = true;
    car->SaveIntoJson();
    garage->appliedCust.IsWrapApplied = true;
    car->SetDefaultIndex(ItemType::Paint, 0);
  } else if (CurrentType == ItemType::Paint) {
    car->_cardata.isWrapApplied = false;
    car->SaveIntoJson();
    garage->appliedCust.IsWrapApplied = false;
    car->SetDefaultIndex(ItemType::Wrap, 0);
  }
  if (sounds) sounds->PlayAirWrenchSound();
}

void Customization::OpenShopFromCustomization() {
  // Without a shop there is nowhere to go: the screen stays as it is.
  if (!MainMenuManager::Instance || !MainMenuManager::Instance->Shop_obj) return;
  // Unlike BackToGarage this does no reset, so the category and the previewed item stay as they
  // are for the return from the shop.
  ExitTransition(&Customization::OpenShopFromCustomization, [] {
    if (MainMenuManager::Instance) MainMenuManager::Instance->OpenShopAfterTransition();
  });
}

void Customization::BackToGarage() {
  // The applied look goes back on as the screen starts to leave, not again when it has gone.
  if (!IsOptionMade) ResetSelectedCustomization();
  ExitTransition(&Customization::BackToGarage, [this] {
    if (garage) garage->CloseCustomize();
  });
}

}  // namespace hl
