/*
 * Loads the car catalogue from two JSON texts, the inventory and the cars, and hands out its
 * entries by index. LoadDefault and LoadFromFiles both end in LoadFromText, which reads the
 * inventory first because each car's item state is checked against it. The readers throw
 * DataRejected at the first bad value, and LoadFromText turns that into one message naming the
 * source. Everything is built aside and moved in only when all checks pass, so a failed load
 * leaves the earlier catalogue in place.
 */
#include "progress/CarCatalog.h"

#include <optional>
#include <set>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/TextFile.h"
#include "progress/CarTuningReader.h"
#include "progress/DataReader.h"
#include "progress/InventoryReader.h"

namespace hl {
namespace {

constexpr const char* kClassNames = "A, B, C, D, S";
constexpr const char* kKindNames = "Paint, Wheel, Decal, Wrap, Suspension";
constexpr std::int64_t kMaxPrice = 1'000'000;
constexpr std::int64_t kMaxStat = 1000;

// Reads one car's state for one item kind. The entry's position must equal its itemType, so that
// the list can be indexed by kind.
Categories ReadCategoryState(const Json& json, std::size_t kind, const std::string& where,
                             const InventoryQV& inventory) {
  DataReader r(json, where);
  r.OnlyKnown({"itemType", "UnlockItems", "DefaultIndex", "SelectedIndex"});
  Categories c;
  c.itemType = r.Enum<ItemType>("itemType", ItemTypeFromName, kKindNames);
  if (static_cast<std::size_t>(c.itemType) != kind)
    r.Reject("itemType", "is \"" + std::string(NameOf(c.itemType)) + "\" in entry " + std::to_string(kind) +
                             "; the entries go in the order " + kKindNames);
  const int count = inventory.ItemCount(c.itemType);
  const Json& unlocks = r.Array("UnlockItems");
  // Too few flags are refused, but extra ones are accepted and kept: with 6 items, 5 flags fail
  // and 8 pass. The index checks below rely on the list being at least as long as the item count.
  if (unlocks.size() < static_cast<std::size_t>(count))
    r.Reject("UnlockItems", "has " + std::to_string(unlocks.size()) + " entries for the " +
                                std::to_string(count) + " " + std::string(NameOf(c.itemType)) +
                                " items of the catalogue");
  for (std::size_t i = 0; i < unlocks.size(); ++i) {
    if (!unlocks[i].is_boolean())
      throw DataRejected{r.Where("UnlockItems") + "[" + std::to_string(i) + "] should be true or false"};
    c.UnlockItems.push_back(unlocks[i].get<bool>());
  }
  // Needs a catalogue with at least one item of this kind, so that there is a first flag to look
  // at.
  if (!c.UnlockItems[0]) r.Reject("UnlockItems", "[0] is false; the stock item is on every car");
  c.DefaultIndex = r.Int("DefaultIndex", 0, count - 1);
  c.SelectedIndex = r.Int("SelectedIndex", 0, count - 1);
  // SelectedIndex is below the item count and so within UnlockItems. Only the selected item has to
  // be unlocked; DefaultIndex is checked for range alone.
  if (!c.UnlockItems[static_cast<std::size_t>(c.SelectedIndex)])
    r.Reject("SelectedIndex", "names a locked item");
  return c;
}

// Serves both the shared newPlayerCategories and a car's own list; where is the path that error
// messages start with, such as "newPlayerCategories[2]". The list must have exactly one entry per
// kind.
std::vector<Categories> ReadCategoryList(const Json& list, const std::string& where,
                                         const InventoryQV& inventory) {
  if (!list.is_array()) throw DataRejected{where + " should be an array, found " + JsonTypeName(list)};
  if (list.size() != static_cast<std::size_t>(kItemTypeCount))
    throw DataRejected{where + " has " + std::to_string(list.size()) + " entries; it needs one per kind (" +
                       kKindNames + ")"};
  std::vector<Categories> out;
  for (std::size_t kind = 0; kind < list.size(); ++kind) {
    out.push_back(ReadCategoryState(list[kind], kind, where + "[" + std::to_string(kind) + "]", inventory));
  }
  return out;
}

CarDataQV ReadNewPlayerState(const DataReader& car, const std::vector<Categories>& shared,
                             const InventoryQV& inventory) {
  DataReader r(car.Member("_cardata"), car.Where("_cardata"));
  r.OnlyKnown({"isUnlocked", "categories", "isWrapApplied"});
  CarDataQV d;
  d.isUnlocked = r.Bool("isUnlocked");
  // A car's own categories replace the shared list as a whole; nothing is merged, so an override
  // must spell out every kind. Without one the car gets a copy of the shared list.
  d.categories = r.Has("categories")
                     ? ReadCategoryList(r.Member("categories"), r.Where("categories"), inventory)
                     : shared;
  d.isWrapApplied = r.Has("isWrapApplied") && r.Bool("isWrapApplied");
  return d;
}

std::shared_ptr<Texture> ReadTexture(const DataReader& r, const char* key, const TextureLookup& textures) {
  const std::string name = r.String(key, false);
  // An empty lookup counts as finding nothing, so every texture name is then refused.
  std::shared_ptr<Texture> texture = textures ? textures(name) : nullptr;
  if (!texture) r.Reject(key, "is \"" + name + "\", not a texture the game makes");
  return texture;
}

// Checked here so that a misspelt or mistyped setting is refused with the catalogue, not when a race spawns
// the car; the opponent's builder applies the object as it stands.
Json ReadOpponentSettings(const DataReader& car) {
  const Json& json = car.Member("opponent");
  if (!json.is_object()) car.Reject("opponent", "should be an object of opponent settings");
  DataReader r(json, car.Where("opponent"));
  r.OnlyKnown({"_CanSlowCar", "Health"});
  // The values read here are discarded; the calls only check type and range. The JSON object
  // itself is returned, so a setting left out stays absent and gets no default here.
  if (r.Has("_CanSlowCar")) r.Bool("_CanSlowCar");
  if (r.Has("Health")) r.Float("Health", 1.0f, 100.0f);
  return json;
}

// Builds one car from its entry; index is its place in the file and goes into both the error path
// and the model key. Cross-car rules, such as unique save names, wait for CheckCatalogue.
CarModelEntry ReadCar(const Json& json, std::size_t index, const std::vector<Categories>& shared,
                      const InventoryQV& inventory, const TextureLookup& textures) {
  DataReader r(json, "cars[" + std::to_string(index) + "]");
  r.OnlyKnown({"car_Name", "GoldPrice", "SilverPrice", "JsonName", "carClass", "DefaultTexture",
               "DefaulColor", "_cardata", "Speed", "Acceleration", "Handling", "tuning", "body", "opponent"});
  CarModelEntry entry;
  entry.car = std::make_unique<Cars>();
  Cars& car = *entry.car;
  car.car_Name = r.String("car_Name", false);
  car.GoldPrice = r.Int("GoldPrice", 0, kMaxPrice);
  car.SilverPrice = r.Int("SilverPrice", 0, kMaxPrice);
  car.JsonName = r.String("JsonName", false);
  if (!DataReader::IsFileNameSafe(car.JsonName))
    r.Reject("JsonName", "is \"" + car.JsonName + "\"; use letters, digits, '_' and '-' only");
  car.carClass = r.Enum<CarModelClass>("carClass", CarModelClassFromName, kClassNames);
  car.DefaultTexture = ReadTexture(r, "DefaultTexture", textures);
  car.DefaulColor = r.Rgba("DefaulColor");
  car.SetNewPlayerData(ReadNewPlayerState(r, shared, inventory));
  // The car is given the address of the inventory being built. That object is on the heap and only
  // its unique_ptr is moved later, so the address still holds after the load.
  car.SetInventory(&inventory);
  car.Speed = r.Int("Speed", 0, kMaxStat);
  car.Acceleration = r.Int("Acceleration", 0, kMaxStat);
  car.Handling = r.Int("Handling", 0, kMaxStat);
  entry.tuning = ReadCarTuning(r);
  entry.body = ReadCarBody(r);
  if (r.Has("opponent")) entry.opponent = ReadOpponentSettings(r);
  // The key follows the car's position, "car/0" for the first, so reordering the cars in the file
  // changes their keys.
  entry.model.key = "car/" + std::to_string(index);
  return entry;
}

// Runs after all cars are read, since these rules concern the list as a whole. An empty list is
// refused first, because the next check looks at car 0.
void CheckCatalogue(const std::vector<CarModelEntry>& cars) {
  if (cars.empty()) throw DataRejected{"cars is empty; the garage needs at least one car"};
  const Cars& first = *cars[0].car;
  // A new profile selects car 0, so it must be one the player already has.
  if (!first.NewPlayerData().isUnlocked)
    throw DataRejected{
        "cars[0]._cardata.isUnlocked is false; a new player drives car 0, so it must be owned"};
  std::set<std::string> saveNames;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const std::string& name = cars[i].car->JsonName;
    if (name == "PlayerData")
      throw DataRejected{"cars[" + std::to_string(i) +
                         "].JsonName \"PlayerData\" is the profile's save file"};
    // The insert fails when the name is already in the set, so the later car is blamed: if cars 0
    // and 2 share a name, the message names cars[2]. The comparison is case-sensitive.
    if (!saveNames.insert(name).second)
      throw DataRejected{"cars[" + std::to_string(i) + "].JsonName \"" + name + "\" is used by another car"};
  }
}

// Holds a load in progress; it is simply dropped if anything is refused.
struct Built {
  std::vector<CarModelEntry> cars;
  std::unique_ptr<InventoryQV> inventory;
};

// Writes message only on failure, and then it is never empty because it contains ": ".
// LoadFromText depends on this to tell whether parsing worked.
std::optional<Json> Parse(std::string_view text, const std::string& source, std::string& message) {
  std::string problem;
  std::optional<Json> root = ParseJsonText(text, &problem);
  if (!root) message = source + ": " + problem;
  return root;
}

}  // namespace

// Starts with an empty inventory rather than a null pointer, so there is one even before the first
// load.
CarCatalog::CarCatalog() : inventory(std::make_unique<InventoryQV>()) {}
CarCatalog::~CarCatalog() = default;

bool CarCatalog::LoadDefault(const TextureLookup& textures, std::string* error) {
  return LoadFromFiles(ContentPaths::PathFor(kCarsFile), ContentPaths::PathFor(kInventoryFile), textures,
                       error);
}

bool CarCatalog::LoadFromFiles(const std::string& carsPath, const std::string& inventoryPath,
                               const TextureLookup& textures, std::string* error) {
  TextRead cars = TextFile::Read(carsPath);
  TextRead items = TextFile::Read(inventoryPath);
  // Both files have been read by now; the cars file is checked first, so if both failed only its
  // error is reported.
  for (const auto& [path, read] : {std::pair{&carsPath, &cars}, std::pair{&inventoryPath, &items}}) {
    if (read->ok()) continue;
    const std::string message = *path + ": cannot read the car catalogue (" + read->error + ")";
    Debug::LogError(message);
    if (error) *error = message;
    return false;
  }
  return LoadFromText(cars.text, carsPath, items.text, inventoryPath, textures, error);
}

bool CarCatalog::LoadFromText(std::string_view carsText, const std::string& carsSource,
                              std::string_view inventoryText, const std::string& inventorySource,
                              const TextureLookup& textures, std::string* error) {
  std::string message;
  Built built;
  // Tracks which text is being read, so that the catch below can name the right one. It must be
  // switched before any work on the cars starts.
  const std::string* source = &inventorySource;
  try {
    std::optional<Json> inventoryRoot = Parse(inventoryText, inventorySource, message);
    if (inventoryRoot) built.inventory = ReadInventory(*inventoryRoot, textures);
    source = &carsSource;
    // An unparsable inventory has already set message, so the cars are skipped and the missing
    // inventory is never dereferenced.
    std::optional<Json> carsRoot = message.empty() ? Parse(carsText, carsSource, message) : std::nullopt;
    if (carsRoot) {
      DataReader root(*carsRoot, "");
      root.OnlyKnown({"newPlayerCategories", "cars"});
      const std::vector<Categories> shared =
          ReadCategoryList(root.Member("newPlayerCategories"), "newPlayerCategories", *built.inventory);
      const Json& list = root.Array("cars");
      for (std::size_t i = 0; i < list.size(); ++i) {
        built.cars.push_back(ReadCar(list[i], i, shared, *built.inventory, textures));
      }
      CheckCatalogue(built.cars);
    }
  } catch (const DataRejected& rejected) {
    message = *source + ": " + rejected.message;
  }
  if (!message.empty()) {
    Debug::LogError(message);
    if (error) *error = message;
    return false;
  }
  // The cars are replaced before the inventory, so the old ones are gone before the inventory they
  // were given goes away.
  entries = std::move(built.cars);
  inventory = std::move(built.inventory);
  return true;
}

// A bad index is logged and gives nullptr, so callers must check. The pointer leads into the
// entries vector and does not outlive the next successful load.
const CarModelEntry* CarCatalog::Entry(int index) const {
  if (index < 0 || index >= CarCount()) {
    Debug::LogError("car catalogue: there is no car ", index, " (it has ", CarCount(), ")");
    return nullptr;
  }
  return &entries[static_cast<std::size_t>(index)];
}

// The catalogue keeps ownership, and the car can be changed through the pointer even though the
// method is const. A bad index has already been logged by Entry.
Cars* CarCatalog::Car(int index) const {
  const CarModelEntry* entry = Entry(index);
  return entry ? entry->car.get() : nullptr;
}

// The references are in car order, so the one at position i belongs to car i.
std::vector<AssetReference> CarCatalog::CarReferences() const {
  std::vector<AssetReference> refs;
  for (const CarModelEntry& e : entries) refs.push_back(e.model);
  return refs;
}

}  // namespace hl
