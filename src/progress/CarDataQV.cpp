/*
 * Turns a car's saved state into JSON and back. Reading reports wrong types through
 * JsonFields::Fail and carries on, and each problem inside a category is passed up with that
 * category's position. The lists are emptied before they are filled, so reading into a used record
 * does not append to it.
 */
#include "progress/CarDataQV.h"

#include "platform/storage/JsonRecord.h"

namespace hl {
namespace {

// Replaces `out` as a whole. A member that is not found leaves it empty, and one wrong element
// empties it again, so a list cut short is never mistaken for a full one.
void ReadBools(JsonFields& f, const char* key, std::vector<bool>& out) {
  out.clear();
  const Json* list = f.Member(key);
  if (!list) return;
  if (!list->is_array()) {
    f.Fail(std::string("member \"") + key + "\" should be an array, found " + JsonTypeName(*list));
    return;
  }
  out.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& v = (*list)[i];
    if (!v.is_boolean()) {
      f.Fail(std::string("member \"") + key + "\"[" + std::to_string(i) +
             "] should be true or false, found " + JsonTypeName(v));
      out.clear();
      return;
    }
    out.push_back(v.get<bool>());
  }
}

}  // namespace

Json ToJson(const Categories& d) {
  Json j = Json::object();
  j["itemType"] = static_cast<int>(d.itemType);
  Json unlocks = Json::array();
  for (bool u : d.UnlockItems) unlocks.push_back(u);
  j["UnlockItems"] = std::move(unlocks);
  j["DefaultIndex"] = d.DefaultIndex;
  j["SelectedIndex"] = d.SelectedIndex;
  return j;
}

Json ToJson(const CarDataQV& d) {
  Json j = Json::object();
  j["isUnlocked"] = d.isUnlocked;
  Json list = Json::array();
  for (const Categories& c : d.categories) list.push_back(ToJson(c));
  j["categories"] = std::move(list);
  j["isWrapApplied"] = d.isWrapApplied;
  return j;
}

void FromJson(JsonFields& f, Categories& d) {
  // Any integer is read: a kind number that does not match its entry is repaired by the car, not refused.
  std::int32_t kind = 0;
  f.Read("itemType", kind);
  // The enumeration's underlying type is int, so the cast is well defined even for a number that
  // names no kind, such as 42.
  d.itemType = static_cast<ItemType>(kind);
  ReadBools(f, "UnlockItems", d.UnlockItems);
  f.Read("DefaultIndex", d.DefaultIndex);
  f.Read("SelectedIndex", d.SelectedIndex);
}

void FromJson(JsonFields& f, CarDataQV& d) {
  f.Read("isUnlocked", d.isUnlocked);
  d.categories.clear();
  if (const Json* list = f.Member("categories")) {
    if (!list->is_array()) {
      f.Fail("member \"categories\" should be an array, found " + JsonTypeName(*list));
    } else {
      for (std::size_t i = 0; i < list->size(); ++i) {
        // Each entry has its own reader, so its problem can be given its place: a fault in the
        // third entry is reported under "categories[2]: ".
        JsonFields entry((*list)[i]);
        Categories c;
        FromJson(entry, c);
        if (!entry.Ok()) f.Fail("categories[" + std::to_string(i) + "]: " + entry.Problem());
        // Added even after a problem, which keeps the later entries at the index that equals their
        // kind.
        d.categories.push_back(std::move(c));
      }
    }
  }
  f.Read("isWrapApplied", d.isWrapApplied);
}

bool ParseCarData(std::string_view text, CarDataQV& out, std::string& problem) {
  return JsonRecord::ParseText(text, out, problem);
}

}  // namespace hl
