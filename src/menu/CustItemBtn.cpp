/*
 * A touch on an item button works through the screen that owns it: the item becomes the current
 * one and is previewed, then its lock state and the player's silver decide whether it is bought
 * and whether APPLY is offered.
 */
#include "menu/CustItemBtn.h"

#include "menu/Customization.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/CarCustomizer.h"
#include "progress/Cars.h"
#include "progress/GlobalManager.h"
#include "progress/ItemQV.h"

namespace hl {

void CustItemBtn::SelectItem() {
  Customization* screen = customization;
  if (!screen || !item_SO) return;
  const int i = BtnIndex;
  // A touch on the item already current ends here, so it is neither previewed nor paid for again.
  if (i == screen->currentItemIndex) return;
  const ItemType kind = item_SO->type;
  screen->currentItemIndex = i;
  screen->Preview(kind, i);
  if (screen->IsUnlocked(kind, i)) {
    if (screen->ApplyItemBtn) screen->ApplyItemBtn->SetInteractable(true);
  } else {
    if (screen->ApplyItemBtn) screen->ApplyItemBtn->SetInteractable(false);
    GlobalManager* gm = screen->GM;
    Cars* car = screen->carCustomizer ? screen->carCustomizer->car_SO : nullptr;
    // No confirmation: touching a locked item the player can afford buys it for this car.
    if (gm && car && gm->playerData.TotalSilver >= item_SO->silverPrice) {
      gm->DeducSilver(item_SO->silverPrice);
      car->UnlockCustomization(kind, i);
      if (LockObj) LockObj->SetActive(false);
      if (screen->ApplyItemBtn) screen->ApplyItemBtn->SetInteractable(true);
    }
  }
  // currentItemIndex is already 0 by now, and that is the index ApplyItem saves.
  if (i == 0) screen->ApplyItem();
}

}  // namespace hl
