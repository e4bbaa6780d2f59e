/*
 * Keeps one car's saved state in step with its file and with the catalogue. SetNewPlayerData and
 * SetInventory belong before Initialize, because the repair after a load reads both the starting
 * state and the item counts. A successful load passes through KeepWithinCatalogue, which pads and
 * corrects `_cardata` and causes a save if it altered something. Item changes go through Entry,
 * which checks kind and index, and end in SaveIntoJson. A failed save sets unsavedChanges, which
 * makes the next load write memory out instead of reading the file.
 */
#include "progress/Cars.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonRecord.h"
#include "progress/InventoryQV.h"

namespace hl {

// Replaces `_cardata` as well as the floor, so a call after a load discards the loaded state from
// memory.
void Cars::SetNewPlayerData(const CarDataQV& data) {
  newPlayerData = data;
  _cardata = data;
}

std::string Cars::SavePath() const { return DataFolder::PathFor(JsonName + ".json"); }

int Cars::ItemCount(ItemType type) const {
  if (inventory) return inventory->ItemCount(type);
  // A negative kind turns into a huge size_t here, so the one comparison below covers both ends of
  // the range.
  const auto kind = static_cast<std::size_t>(type);
  if (kind >= newPlayerData.categories.size()) return 0;
  return static_cast<int>(newPlayerData.categories[kind].UnlockItems.size());
}

void Cars::GetFromJson() {
  const std::string path = SavePath();
  if (unsavedChanges) {
    Debug::LogWarning(path, ": the last save failed; keeping the car's state in memory and saving it again");
    SaveIntoJson();
    return;
  }
  if (JsonRecord::Load(path, _cardata, JsonStyle::Pretty) == RecordLoad::Loaded &&
      KeepWithinCatalogue(path)) {
    SaveIntoJson();
  }
}

bool Cars::SaveIntoJson() {
  const bool saved = JsonRecord::Save(SavePath(), _cardata, JsonStyle::Pretty);
  unsavedChanges = !saved;
  return saved;
}

// The list is padded first because RepairCategory indexes it by kind without a check of its own.
// With five kinds and a file holding three entries, kinds 3 and 4 are copied from the new player's
// state, then all five are repaired.
bool Cars::KeepWithinCatalogue(const std::string& path) {
  bool changed = false;
  if (newPlayerData.isUnlocked && !_cardata.isUnlocked) {
    Debug::LogWarning(path, ": member \"isUnlocked\" is false for a car every player owns; keeping it owned");
    _cardata.isUnlocked = true;
    changed = true;
  }
  auto& list = _cardata.categories;
  if (list.size() < static_cast<std::size_t>(kItemTypeCount)) {
    Debug::LogWarning(path, ": member \"categories\" has ", list.size(), " entries, ", kItemTypeCount,
                      " expected; adding the missing kinds as a new player has them");
    changed = true;
  }
  for (std::size_t kind = list.size(); kind < static_cast<std::size_t>(kItemTypeCount); ++kind) {
    Categories added;
    if (kind < newPlayerData.categories.size()) added = newPlayerData.categories[kind];
    added.itemType = static_cast<ItemType>(kind);
    list.push_back(std::move(added));
  }
  // Entries past the five kinds are kept as they are: nothing reads them, and nothing saved is dropped.
  for (std::size_t kind = 0; kind < static_cast<std::size_t>(kItemTypeCount); ++kind) {
    RepairCategory(kind, path, changed);
  }
  return changed;
}

void Cars::RepairCategory(std::size_t kind, const std::string& path, bool& changed) {
  Categories& entry = _cardata.categories[kind];
  const auto type = static_cast<ItemType>(kind);
  const std::string where = "categories[" + std::to_string(kind) + "]";
  if (entry.itemType != type) {
    Debug::LogWarning(path, ": member \"", where, ".itemType\" is ", static_cast<int>(entry.itemType),
                      " in the entry of kind ", kind, " (", NameOf(type), "); using ", kind);
    entry.itemType = type;
    changed = true;
  }
  static const std::vector<bool> kNone;
  const std::vector<bool>& authored =
      kind < newPlayerData.categories.size() ? newPlayerData.categories[kind].UnlockItems : kNone;
  const int count = ItemCount(type);
  // The larger of the two lengths is needed: the catalogue's count so that each item has a flag,
  // and the authored length so that the restore loop below can index unlocks[i]. With 4 items,
  // authored {true, false} and a loaded {false}, three false flags are appended, then item 0 is
  // unlocked again.
  const std::size_t needed = std::max(static_cast<std::size_t>(count), authored.size());
  auto& unlocks = entry.UnlockItems;
  if (unlocks.size() < needed) {
    Debug::LogWarning(path, ": member \"", where, ".UnlockItems\" has ", unlocks.size(), " entries for ",
                      count, " ", NameOf(type), " items; adding the rest as a new player has them");
    for (std::size_t i = unlocks.size(); i < needed; ++i)
      unlocks.push_back(i < authored.size() && authored[i]);
    changed = true;
  }
  bool restored = false;
  for (std::size_t i = 0; i < authored.size(); ++i) {
    if (!authored[i] || unlocks[i]) continue;
    unlocks[i] = true;
    restored = true;
  }
  if (restored) {
    Debug::LogWarning(path, ": member \"", where, ".UnlockItems\" locks ", NameOf(type),
                      " items every player has; keeping them unlocked");
    changed = true;
  }
  if (entry.SelectedIndex < 0 || entry.SelectedIndex >= count) {
    Debug::LogWarning(path, ": member \"", where, ".SelectedIndex\" is ", entry.SelectedIndex,
                      ", outside 0 .. ", count - 1, "; using the stock item 0");
    entry.SelectedIndex = 0;
    changed = true;
  }
}

// The pointer returned leads into `_cardata.categories`, so it holds only until that vector is
// replaced or grows.
Categories* Cars::Entry(ItemType type, int index, const char* operation) {
  const int kind = IndexOf(type);
  const int count = ItemCount(type);
  if (kind < 0 || kind >= kItemTypeCount || static_cast<std::size_t>(kind) >= _cardata.categories.size()) {
    Debug::LogError("car \"", car_Name, "\": ", operation, " was given the unknown item kind ", kind);
    return nullptr;
  }
  if (index < 0 || index >= count) {
    Debug::LogError("car \"", car_Name, "\": ", operation, "(", NameOf(type), ", ", index,
                    ") names no item; the catalogue has ", count, " ", NameOf(type), " items");
    return nullptr;
  }
  Categories& entry = _cardata.categories[static_cast<std::size_t>(kind)];
  // Growing here lets callers write UnlockItems[index] for an index below count, even if no load
  // has padded the list. The added items start locked, and a longer list is not cut.
  if (entry.UnlockItems.size() < static_cast<std::size_t>(count)) entry.UnlockItems.resize(count, false);
  return &entry;
}

void Cars::UnlockCar() {
  _cardata.isUnlocked = true;
  SaveIntoJson();
}

// Unlock and selection are both set before the single save, so the file does not get one without
// the other. If that save fails, the change stays in memory and the next GetFromJson tries again.
void Cars::UnlockCustomization(ItemType itemType, int index) {
  Categories* entry = Entry(itemType, index, "UnlockCustomization");
  if (!entry) return;
  entry->UnlockItems[static_cast<std::size_t>(index)] = true;
  entry->SelectedIndex = index;
  SaveIntoJson();
}

// Changes the selection alone: UnlockItems is neither consulted nor altered.
void Cars::SetDefaultIndex(ItemType type, int index) {
  Categories* entry = Entry(type, index, "SetDefaultIndex");
  if (!entry) return;
  entry->SelectedIndex = index;
  SaveIntoJson();
}

}  // namespace hl
