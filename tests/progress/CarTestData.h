/*
 * Builds the fixed data that the car tests compare against: a catalogue, a matching player state,
 * and a car that joins the two. Colours, texture names and keys differ by index, so a test can
 * tell which item it sees. Catalogue and state both list the kinds in the order of their ItemType
 * numbers, so one index means the same kind in both. The car works on the caller's inventory,
 * which must outlive it.
 */
#pragma once
// A small customization catalogue and a car built on it, made in code so that each test sees every value.
// Paint: 3 items, wheels: 2, decals: 3, wraps: 3, suspensions: 2.
#include <memory>
#include <string>

#include "progress/Cars.h"
#include "progress/InventoryQV.h"

namespace hl::testing {

inline constexpr Color kDefaultColor{0.9f, 0.8f, 0.1f, 1.0f};
inline constexpr Color kPaint1{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kPaint2{0.0f, 0.0f, 1.0f, 1.0f};

inline std::shared_ptr<Texture> NamedTexture(const std::string& name) {
  auto t = std::make_shared<Texture>(2, 2);
  t->name = name;
  return t;
}

inline std::unique_ptr<InventoryQV> SmallInventory() {
  auto inv = std::make_unique<InventoryQV>();
  inv->Customizations.resize(kItemTypeCount);
  for (int k = 0; k < kItemTypeCount; ++k) inv->Customizations[k].itemType = static_cast<ItemType>(k);
  auto& paint = inv->Customizations[IndexOf(ItemType::Paint)].items;
  // Paint 0 is white here, while the tests expect kDefaultColor for it, so they notice if the
  // item's own colour is used instead of the car's.
  for (const Color& c : {Colors::White, kPaint1, kPaint2}) {
    auto p = std::make_unique<PaintQV>();
    p->color = c;
    paint.push_back(std::move(p));
  }
  for (int i = 0; i < 2; ++i) {
    auto w = std::make_unique<WheelQV>();
    w->Name = "Wheels " + std::to_string(i);
    w->_object.key = "wheels/" + std::to_string(i);
    inv->Customizations[IndexOf(ItemType::Wheel)].items.push_back(std::move(w));
  }
  for (int i = 0; i < 3; ++i) {
    auto d = std::make_unique<DecalQV>();
    d->_object = NamedTexture("decal" + std::to_string(i));
    inv->Customizations[IndexOf(ItemType::Decal)].items.push_back(std::move(d));
    auto w = std::make_unique<WrapQV>();
    w->Name = "Wrap " + std::to_string(i);
    w->silverPrice = 300;
    w->_object = NamedTexture("wrap" + std::to_string(i));
    inv->Customizations[IndexOf(ItemType::Wrap)].items.push_back(std::move(w));
  }
  for (float y : {0.0f, -0.2f}) {
    auto s = std::make_unique<SuspensionQV>();
    s->_object.Pos = {0.0f, y, 0.0f};
    // The second item gets y = -0.2 and an x angle of -0.2 * 20 = -4, while item 0 stays at the
    // zero pose.
    s->_object.Rot = Quat::Euler(y * 20.0f, 0.0f, 0.0f);
    inv->Customizations[IndexOf(ItemType::Suspension)].items.push_back(std::move(s));
  }
  return inv;
}

// A new player's state on SmallInventory: item 0 of each kind unlocked and selected, paint 1 also unlocked.
inline CarDataQV NewPlayerState(bool owned) {
  CarDataQV d;
  d.isUnlocked = owned;
  // Paint, wheel, decal, wrap, suspension: these must match the list lengths in SmallInventory. A
  // shorter list would count as a state in need of repair and bring a diagnostic.
  const int counts[kItemTypeCount] = {3, 2, 3, 3, 2};
  for (int k = 0; k < kItemTypeCount; ++k) {
    Categories c;
    c.itemType = static_cast<ItemType>(k);
    c.UnlockItems.assign(static_cast<std::size_t>(counts[k]), false);
    c.UnlockItems[0] = true;
    d.categories.push_back(c);
  }
  d.categories[0].UnlockItems[1] = true;
  return d;
}

// The JSON name picks the file, so "Car_Test" is kept in Car_Test.json and two cars need different
// names. The owned flag goes into the new player's state, below which a repair does not let a
// loaded state fall. Loading is left to the caller, through Initialize or GetFromJson.
inline void SetUpCar(Cars& car, const InventoryQV& inventory, const std::string& jsonName, bool owned) {
  car.car_Name = jsonName;
  car.JsonName = jsonName;
  car.DefaulColor = kDefaultColor;
  car.DefaultTexture = NamedTexture("stock body");
  car.SetInventory(&inventory);
  car.SetNewPlayerData(NewPlayerState(owned));
}

}  // namespace hl::testing
