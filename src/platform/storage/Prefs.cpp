/*
 * Keeps preferences in one JSON object in memory, filled from the file on construction and written
 * back whole after a change. Reads are answered from memory, and a value of another kind gives the
 * caller's default instead of being converted. The static Prefs calls go through Store(), which
 * builds the shared store on first use and again when the data folder's generation moves on.
 * BindToFolder switches that following off until Unbind.
 */
#include "platform/storage/Prefs.h"

#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextFile.h"

namespace hl {
namespace {

// Unsigned values are tested first because they also count as integers: read as int64, 2^64 - 1
// would wrap to -1 and seem to fit.
bool IsInt(const Json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!v.is_number_integer()) return false;
  const auto i = v.get<std::int64_t>();
  return i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max();
}

// Whole numbers written without a decimal point are not floats here, so GetFloat on a member
// holding 5 returns the default.
bool IsFloat(const Json& v) {
  return v.is_number_float() && std::isfinite(v.get<double>()) &&
         std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}

// The pointer leads into values, so it must not be used after a member is added or erased.
const Json* Find(const Json& values, std::string_view key) {
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

}  // namespace

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) { Load(); }

// Clears out first, so a false result leaves an empty object, but appends to problems. True can
// still come with problems: {"a": 1, "b": null} keeps a, reports b and returns true.
bool PrefsStore::ParseText(std::string_view text, Json& out, std::vector<std::string>& problems) {
  out = Json::object();
  std::string error;
  std::optional<Json> json = ParseJsonText(text, &error);
  if (!json) {
    problems.push_back(error);
    return false;
  }
  if (!json->is_object()) {
    problems.push_back("expected a JSON object, found " + JsonTypeName(*json));
    return false;
  }
  for (auto& [key, value] : json->items()) {
    if (IsInt(value) || IsFloat(value) || value.is_string()) {
      out[key] = value;
    } else {
      problems.push_back("key \"" + key + "\" holds " + JsonTypeName(value) +
                         ", not an int, a float or a string");
    }
  }
  return true;
}

void PrefsStore::Load() {
  values_ = Json::object();
  TextRead read = TextFile::Read(path_);
  // A missing file is no problem and is not created here; the first change writes it.
  if (read.status == ReadStatus::Missing) return;
  std::vector<std::string> problems;
  if (!read.ok()) problems.push_back(read.error);
  // When the read failed, ParseText is skipped and values_ stays the empty object set above.
  const bool parsed = read.ok() && ParseText(read.text, values_, problems);
  if (problems.empty()) return;
  const std::string aside = path_ + ".bad";
  // The move comes before Save(), which puts a new file at path_ holding only the members that
  // were kept.
  const bool kept = TextFile::MoveAside(path_, aside);
  Debug::LogError(path_, ": ", problems.front(),
                  parsed ? "; the other preferences are kept" : "; starting with no preferences",
                  kept ? " (the damaged file is kept as " + aside + ")" : std::string());
  Save();
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const Json* v = Find(values_, key);
  return v && IsInt(*v) ? v->get<std::int32_t>() : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const Json* v = Find(values_, key);
  return v && IsFloat(*v) ? static_cast<float>(v->get<double>()) : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, const std::string& defaultValue) const {
  const Json* v = Find(values_, key);
  return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

bool PrefsStore::HasKey(std::string_view key) const { return Find(values_, key) != nullptr; }

void PrefsStore::Set(std::string_view key, Json value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // Same value and same kind: nothing changed, nothing to write.
    if (it->type() == value.type() && *it == value) return;
    *it = std::move(value);
  } else {
    values_[std::string(key)] = std::move(value);
  }
  Save();
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, Json(value)); }

void PrefsStore::SetFloat(std::string_view key, float value) {
  // A refused value leaves the stored one and the file as they were.
  if (!std::isfinite(value)) {
    // JSON has no NaN or infinity; writing one would turn the value into null.
    Debug::LogWarning("preference \"", key, "\": ", value, " is not a finite number; not stored");
    return;
  }
  // Widening to double is exact, so GetFloat's cast back gives the same float. A whole value is
  // written as 5.0, which parses as a float again.
  Set(key, Json(static_cast<double>(value)));
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, Json(std::string(value)));
}

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // Deleting an absent key returns before Save(), so it causes no write.
  if (it == values_.end()) return;
  values_.erase(it);
  Save();
}

void PrefsStore::DeleteAll() {
  values_ = Json::object();
  Save();
}

// The result of Write is not passed on; Write logs its own failures. The change stays in values_,
// so the next Save() writes it along with everything else.
void PrefsStore::Save() const { TextFile::Write(path_, JsonToText(values_, JsonStyle::Pretty)); }

namespace {
// The state behind all static calls. generation is the folder count the store was built for, and
// it is compared only while followsDataFolder is true.
struct Binding {
  std::unique_ptr<PrefsStore> store;
  bool followsDataFolder = true;
  int generation = -1;
};
Binding& TheBinding() {
  static Binding binding;
  return binding;
}
}  // namespace

// If the store was built at generation 2 and the folder's count is now 3, this call replaces it
// with one loaded from the new folder. Nothing needs flushing first, since each change was saved
// when made. A returned reference dies with its store, so do not hold it across a folder change,
// BindToFolder or Unbind.
PrefsStore& Prefs::Store() {
  Binding& b = TheBinding();
  if (!b.store || (b.followsDataFolder && b.generation != DataFolder::Generation())) {
    b.store = std::make_unique<PrefsStore>(DataFolder::PathFor(kFileName));
    b.generation = DataFolder::Generation();
  }
  return *b.store;
}

void Prefs::BindToFolder(const std::string& folder) {
  Binding& b = TheBinding();
  b.store = std::make_unique<PrefsStore>(folder + "/" + kFileName);
  // Keeps Store() from replacing this store when the data folder changes.
  b.followsDataFolder = false;
}

void Prefs::Unbind() {
  Binding& b = TheBinding();
  // An empty store makes the next Store() call build a new one whatever the generation says.
  b.store.reset();
  b.followsDataFolder = true;
}

// Each call asks Store() anew, so a changed data folder is noticed at the next access, and even a
// getter may load the file.
std::int32_t Prefs::GetInt(std::string_view key, std::int32_t d) { return Store().GetInt(key, d); }
float Prefs::GetFloat(std::string_view key, float d) { return Store().GetFloat(key, d); }
std::string Prefs::GetString(std::string_view key, const std::string& d) { return Store().GetString(key, d); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }

}  // namespace hl
