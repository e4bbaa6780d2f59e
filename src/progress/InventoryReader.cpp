/*
 * Turns the parsed inventory JSON into an InventoryQV and stops at the first thing it refuses.
 * ReadInventory() goes down through ReadCategory() and ReadItem(), each opening a reader with a
 * longer path, so that a message can tell which entry is wrong. The category's kind picks the item
 * class in ReadKind(), and ReadCommon() then fills the fields the kinds share. The catalogue is
 * handed back only when whole; a throw on the way frees what was built, since unique_ptr owns it.
 */
#include "progress/InventoryReader.h"

#include "progress/DataReader.h"

namespace hl {
namespace {

// Keep this in ItemType order: the message about a misplaced category prints it as the order to
// follow.
constexpr const char* kKindNames = "Paint, Wheel, Decal, Wrap, Suspension";
constexpr std::int64_t kMaxPrice = 1'000'000;
// Further than this the body would leave its wheels or stand on its nose.
constexpr float kMaxSuspensionShift = 1.0f;
constexpr float kMaxSuspensionTilt = 30.0f;

void ReadCommon(const DataReader& r, ItemQV& item) {
  item.Name = r.String("Name", false);
  item.goldPrice = r.Int("goldPrice", 0, kMaxPrice);
  item.silverPrice = r.Int("silverPrice", 0, kMaxPrice);
  item.videoRequired = r.Int("videoRequired", 0, 1000);
}

std::shared_ptr<Texture> ReadTexture(const DataReader& r, const char* key, const TextureLookup& textures) {
  const std::string name = r.String(key, false);
  // An empty lookup function gives null just as an unknown name does, so a decal or wrap is
  // refused rather than stored without its texture.
  std::shared_ptr<Texture> texture = textures ? textures(name) : nullptr;
  if (!texture) r.Reject(key, "is \"" + name + "\", not a texture the game makes");
  return texture;
}

std::unique_ptr<ItemQV> ReadKind(ItemType type, const DataReader& r, const TextureLookup& textures) {
  switch (type) {
    case ItemType::Paint: {
      auto paint = std::make_unique<PaintQV>();
      paint->color = r.Rgba("color");
      return paint;
    }
    case ItemType::Wheel: {
      auto wheel = std::make_unique<WheelQV>();
      wheel->_object.key = r.String("_object", false);
      return wheel;
    }
    case ItemType::Decal: {
      auto decal = std::make_unique<DecalQV>();
      decal->_object = ReadTexture(r, "_object", textures);
      return decal;
    }
    case ItemType::Wrap: {
      auto wrap = std::make_unique<WrapQV>();
      wrap->_object = ReadTexture(r, "_object", textures);
      return wrap;
    }
    case ItemType::Suspension: {
      auto suspension = std::make_unique<SuspensionQV>();
      // A second reader with the path of _object, so that a bad Pos or Rot is reported under its
      // full path.
      DataReader s(r.Member("_object"), r.Where("_object"));
      s.OnlyKnown({"Pos", "Rot"});
      suspension->_object.Pos = s.Vec3("Pos", -kMaxSuspensionShift, kMaxSuspensionShift);
      // The limit is applied to the Euler angles before the conversion, because the components of
      // a Quat are not angles and could not be compared with it.
      suspension->_object.Rot = Quat::Euler(s.Vec3("Rot", -kMaxSuspensionTilt, kMaxSuspensionTilt));
      return suspension;
    }
  }
  // Reached only by a value outside the five cases, as each of them returns.
  r.Reject("", "has an unknown item kind");
}

std::unique_ptr<ItemQV> ReadItem(ItemType type, const Json& json, const std::string& where,
                                 const TextureLookup& textures) {
  DataReader r(json, where);
  r.OnlyKnown({"Name", "goldPrice", "silverPrice", "videoRequired", "color", "_object"});
  std::unique_ptr<ItemQV> item = ReadKind(type, r, textures);
  ReadCommon(r, *item);
  return item;
}

Category ReadCategory(const Json& json, std::size_t kind, const std::string& where,
                      const TextureLookup& textures) {
  DataReader r(json, where);
  r.OnlyKnown({"itemType", "icon", "items"});
  Category category;
  category.itemType = r.Enum<ItemType>("itemType", ItemTypeFromName, kKindNames);
  // InventoryQV::Item() uses the ItemType value as the position in Customizations, so a category
  // in another place would hand out items of the wrong kind.
  if (static_cast<std::size_t>(category.itemType) != kind)
    r.Reject("itemType", "is \"" + std::string(NameOf(category.itemType)) + "\" in entry " +
                             std::to_string(kind) + "; the entries go in the order " + kKindNames);
  category.icon = r.String("icon");
  const Json& items = r.Array("items");
  if (items.empty()) r.Reject("items", "is empty; item 0 is the stock item every car has");
  for (std::size_t i = 0; i < items.size(); ++i) {
    category.items.push_back(
        ReadItem(category.itemType, items[i], r.Where("items") + "[" + std::to_string(i) + "]", textures));
  }
  // items[0] exists here because an empty list was refused above. A price in either currency is
  // enough to refuse it, for example 50 silver and 0 gold.
  const ItemQV& stock = *category.items[0];
  if (stock.silverPrice != 0 || stock.goldPrice != 0)
    throw DataRejected{r.Where("items") + "[0] is the stock item and must be free (it costs " +
                       std::to_string(stock.silverPrice) + " silver, " + std::to_string(stock.goldPrice) +
                       " gold)"};
  return category;
}

}  // namespace

std::unique_ptr<InventoryQV> ReadInventory(const Json& root, const TextureLookup& textures) {
  DataReader r(root, "");
  r.OnlyKnown({"Customizations"});
  const Json& list = r.Array("Customizations");
  // The right number of entries, together with the check in ReadCategory() that each sits at its
  // own kind's position, leaves no room for a missing or repeated kind.
  if (list.size() != static_cast<std::size_t>(kItemTypeCount))
    r.Reject("Customizations", "has " + std::to_string(list.size()) + " categories; it needs the " +
                                   std::to_string(kItemTypeCount) + " kinds " + kKindNames);
  auto inventory = std::make_unique<InventoryQV>();
  for (std::size_t kind = 0; kind < list.size(); ++kind) {
    inventory->Customizations.push_back(
        ReadCategory(list[kind], kind, "Customizations[" + std::to_string(kind) + "]", textures));
  }
  return inventory;
}

}  // namespace hl
