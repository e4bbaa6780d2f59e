#pragma once
// One item button of the customization screen: the item's picture, name and, while it is locked for the
// car, a lock with its silver price. Touching it previews the item, buys it when it is locked and
// affordable, and applies it at once when it is the stock item 0.
#include <cstdint>

#include "platform/core/Component.h"

namespace hl {

class Customization;
class GameObject;
class Image;
class ItemQV;
class Text;

class CustItemBtn : public Component {
 public:
  Customization* customization = nullptr;
  const ItemQV* item_SO = nullptr;
  Image* ItemPH = nullptr;
  GameObject* LockObj = nullptr;
  Text* Name = nullptr;
  Text* Price = nullptr;
  std::int32_t BtnIndex = 0;

  void SelectItem();
};

}  // namespace hl
