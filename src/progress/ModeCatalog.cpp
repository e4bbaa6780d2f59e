/*
 * Builds the game modes from JSON text and swaps them in only when the whole text has passed. The
 * load functions lead to LoadFromText(), where Build() reads each mode, checks the set as a whole
 * and links the modes that depend on one another. A refused value is thrown as Rejected from
 * whatever depth and caught in one place, which logs it with the source name and copies it to the
 * caller's error string. Find() and LoadAllProgress() work on the finished array, whose slots are
 * indexed by ModeType value.
 */
#include "progress/ModeCatalog.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/storage/ContentPaths.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextFile.h"

namespace hl {
namespace {

// Thrown inside this file only, caught by LoadFromText.
struct Rejected {
  std::string message;
};

// Typed access to one JSON object, with the path that leads to it for the messages, such as
// "modes[2] (Arcade).Races[0].RaceType". It holds a reference to the object, so the parsed root
// must outlive it.
class Reader {
 public:
  Reader(const Json& object, std::string where) : object_(object), where_(std::move(where)) {
    // Checked before any lookup, so Member() can rely on having an object to search.
    if (!object.is_object()) Reject("", "should be an object, found " + JsonTypeName(object));
  }

  const Json& Member(const char* key) const {
    auto it = object_.find(key);
    if (it == object_.end()) Reject(key, "is missing");
    return *it;
  }
  std::string String(const char* key, bool allowEmpty = true) const {
    const Json& v = Member(key);
    if (!v.is_string()) Reject(key, "should be a string, found " + JsonTypeName(v));
    if (!allowEmpty && v.get<std::string>().empty()) Reject(key, "should not be empty");
    return v.get<std::string>();
  }
  std::int32_t Int(const char* key, std::int64_t low, std::int64_t high) const {
    const Json& v = Member(key);
    // A number written as 5.0 is refused too, since the parser stores it as floating point.
    if (!v.is_number_integer()) Reject(key, "should be an integer, found " + JsonTypeName(v));
    // Unsigned values are compared as unsigned, because 18446744073709551615 read as int64 would
    // turn into -1. That branch does not look at low, which is enough while callers pass 0; a
    // positive low would need its own check there.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(high)
                               : v.get<std::int64_t>() < low || v.get<std::int64_t>() > high)
      Reject(key, "is " + v.dump() + ", outside " + std::to_string(low) + " .. " + std::to_string(high));
    // The cast loses nothing as long as high is no more than INT32_MAX, which holds for the calls
    // below.
    return static_cast<std::int32_t>(v.get<std::int64_t>());
  }
  float Float(const char* key) const {
    const Json& v = Member(key);
    // Whole numbers pass as well as fractions; the tests run on the double, before it is narrowed
    // to float.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 1e9)
      Reject(key, "should be a number from 0 to 1e9, found " + v.dump());
    return static_cast<float>(v.get<double>());
  }
  bool Bool(const char* key) const {
    const Json& v = Member(key);
    if (!v.is_boolean()) Reject(key, "should be true or false, found " + JsonTypeName(v));
    return v.get<bool>();
  }
  template <class E>
  E Enum(const char* key, std::optional<E> (*fromName)(std::string_view), const char* known) const {
    const std::string name = String(key);
    std::optional<E> value = fromName(name);
    if (!value) Reject(key, "is \"" + name + "\", not one of " + known);
    return *value;
  }
  const Json& Array(const char* key) const {
    const Json& v = Member(key);
    if (!v.is_array()) Reject(key, "should be an array, found " + JsonTypeName(v));
    return v;
  }
  std::string Where(const char* key) const { return where_.empty() ? key : where_ + "." + key; }
  [[noreturn]] void Reject(const char* key, const std::string& why) const {
    // An empty key puts the blame on the object itself instead of one of its members.
    throw Rejected{(*key ? Where(key) : where_) + " " + why};
  }

 private:
  const Json& object_;
  std::string where_;
};

constexpr const char* kModeNames = "Classic, MegaRamp, Arcade, ImpossibleTracks";
constexpr const char* kRaceNames = "Circuit, Sprint, KnockOut, Elimination, CheckPoints, TimeAttack, Stunt";
constexpr const char* kMissionNames =
    "None, CoinsCollection, RampJumps, DestroyHurdle, DestroyOpponent, SpeedDemon, StuntsPerformed";
constexpr std::int64_t kMaxReward = 1'000'000;

Race ReadRace(const Json& json, const std::string& where) {
  Reader r(json, where);
  Race race;
  race.race.key = r.String("race", false);
  race.RaceType = r.Enum<RaceTypes>("RaceType", RaceTypeFromName, kRaceNames);
  race.secondaryMissionType =
      r.Enum<SecondaryMissionType>("secondaryMissionType", SecondaryMissionTypeFromName, kMissionNames);
  race.secondaryMissionTargetValue1 = r.Float("secondaryMissionTargetValue1");
  race.secondaryMissionTargetValue2 = r.Float("secondaryMissionTargetValue2");
  race.Objective = r.String("Objective", false);
  race.SilverReward = r.Int("SilverReward", 0, kMaxReward);
  race.GoldReward = r.Int("GoldReward", 0, kMaxReward);
  return race;
}

// totalLevels caps both level counts, so the caller must have read TotalLevels first.
ModeDataToSave ReadNewPlayerData(const Reader& mode, std::int32_t totalLevels) {
  Reader r(mode.Member("_data"), mode.Where("_data"));
  ModeDataToSave d;
  d.isModeUnlocked = r.Bool("isModeUnlocked");
  d.VideosWatched = r.Int("VideosWatched", 0, INT32_MAX);
  d.LevelsUnlocked = r.Int("LevelsUnlocked", 0, totalLevels);
  d.LevelsCompleted = r.Int("LevelsCompleted", 0, totalLevels);
  // A mode with no levels is exempt: its LevelsUnlocked can only be 0, so asking for 1 would make
  // it impossible to author.
  if (d.isModeUnlocked && totalLevels > 0 && d.LevelsUnlocked < 1)
    r.Reject("LevelsUnlocked", "must be at least 1 in a mode that starts unlocked");
  return d;
}

bool IsFileNameSafe(const std::string& name) {
  for (char c : name) {
    // The cast is needed because isalnum() is undefined for negative char values, which bytes
    // outside ASCII can be. Dots and slashes are refused, so the name cannot carry a path or an
    // extension.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return !name.empty();
}

// A mode between the two passes of Build(): its dependency is still a name, since the mode it
// names may come later in the list. The path is kept for messages of the second pass.
struct ParsedMode {
  std::unique_ptr<Mode_SO> mode;
  std::string dependentName;
  std::string where;
};

ParsedMode ReadMode(const Json& json, const std::string& where) {
  auto mode = std::make_unique<Mode_SO>();
  // Type is read first through a short-lived reader, so that the messages for the other fields can
  // carry the mode's name beside its index.
  mode->Type = Reader(json, where).Enum<ModeType>("Type", ModeTypeFromName, kModeNames);
  const std::string named = where + " (" + std::string(NameOf(mode->Type)) + ")";
  Reader m(json, named);
  const Json& races = m.Array("Races");
  for (std::size_t i = 0; i < races.size(); ++i) {
    mode->Races.push_back(ReadRace(races[i], m.Where("Races") + "[" + std::to_string(i) + "]"));
  }
  mode->TotalVideosRequired = m.Int("TotalVideosRequired", 0, INT32_MAX);
  // No level may lack a race, so Races is read before this. With 10 races a TotalLevels of 8
  // passes and 11 is refused.
  mode->TotalLevels = m.Int("TotalLevels", 0, static_cast<std::int64_t>(mode->Races.size()));
  mode->EventString = m.String("EventString");
  mode->SetNewPlayerData(ReadNewPlayerData(m, mode->TotalLevels));
  mode->JsonName = m.String("JsonName", false);
  if (!IsFileNameSafe(mode->JsonName))
    m.Reject("JsonName", "is \"" + mode->JsonName + "\"; use letters, digits, '_' and '-' only");
  // The key has to be present even for a mode that depends on none; null says so, and ends up as
  // an empty name.
  const Json& dependent = m.Member("DependentMode");
  if (!dependent.is_null() && !dependent.is_string())
    m.Reject("DependentMode", "should be a mode name or null, found " + JsonTypeName(dependent));
  return {std::move(mode), dependent.is_string() ? dependent.get<std::string>() : std::string(), named};
}

void LinkDependentMode(const ParsedMode& p, const std::array<Mode_SO*, 4>& byType) {
  if (p.dependentName.empty()) return;
  std::optional<ModeType> dependent = ModeTypeFromName(p.dependentName);
  if (!dependent)
    throw Rejected{p.where + ".DependentMode \"" + p.dependentName + "\" is not one of " + kModeNames};
  if (*dependent == p.mode->Type) throw Rejected{p.where + ".DependentMode names the mode itself"};
  // The slot is filled by now, because Build() links only after finding a mode for each type.
  p.mode->DependentMode = byType[static_cast<std::size_t>(*dependent)];
}

std::array<std::unique_ptr<Mode_SO>, 4> Build(const Json& root) {
  // The list is a reference into root, not into the temporary reader, so it stays valid after this
  // statement.
  const Json& list = Reader(root, "").Array("modes");
  std::vector<ParsedMode> parsed;
  std::set<std::string> jsonNames;
  // Plain pointers to the modes held in parsed. They survive the vector's growth and the final
  // move into the result, because moving a unique_ptr leaves the object where it is.
  std::array<Mode_SO*, 4> byType{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    parsed.push_back(ReadMode(list[i], "modes[" + std::to_string(i) + "]"));
    const ParsedMode& p = parsed.back();
    Mode_SO*& slot = byType[static_cast<std::size_t>(p.mode->Type)];
    // A second mode of the same type would overwrite the slot, and the first would be lost in the
    // final move.
    if (slot) throw Rejected{p.where + ".Type: this mode is authored twice"};
    slot = p.mode.get();
    if (!jsonNames.insert(p.mode->JsonName).second)
      throw Rejected{p.where + ".JsonName \"" + p.mode->JsonName + "\" is used by another mode"};
  }
  for (std::size_t t = 0; t < byType.size(); ++t) {
    // With repeats refused above, passing this loop means exactly four entries, one for each type,
    // in whatever order they were authored.
    if (!byType[t]) throw Rejected{"modes: no mode of Type " + std::string(NameOf(static_cast<ModeType>(t)))};
  }
  bool anyOpen = false;
  for (const ParsedMode& p : parsed) {
    LinkDependentMode(p, byType);
    anyOpen = anyOpen || p.mode->_data.isModeUnlocked;
  }
  if (!anyOpen) throw Rejected{"modes: no mode is unlocked for a new player, so no level could be reached"};
  std::array<std::unique_ptr<Mode_SO>, 4> modes;
  // Moves the modes from authored order into ModeType order, which Find() indexes by.
  for (ParsedMode& p : parsed) modes[static_cast<std::size_t>(p.mode->Type)] = std::move(p.mode);
  return modes;
}

}  // namespace

bool ModeCatalog::LoadDefault(std::string* error) {
  return LoadFromFile(ContentPaths::PathFor(kFileName), error);
}

bool ModeCatalog::LoadFromFile(const std::string& path, std::string* error) {
  TextRead read = TextFile::Read(path);
  if (!read.ok()) {
    const std::string message = path + ": cannot read the game modes (" + read.error + ")";
    Debug::LogError(message);
    if (error) *error = message;
    return false;
  }
  return LoadFromText(read.text, path, error);
}

bool ModeCatalog::LoadFromText(std::string_view text, const std::string& source, std::string* error) {
  std::string problem;
  std::optional<Json> root = ParseJsonText(text, &problem);
  try {
    // Bad JSON is thrown like a bad field, so both leave through the one report below.
    if (!root) throw Rejected{problem};
    // Build() returns or throws before the assignment, which is why a failed load leaves the old
    // modes in place. A successful one destroys them, so pointers obtained from an earlier Find()
    // must not be used afterwards.
    modes = Build(*root);
    return true;
  } catch (const Rejected& rejected) {
    const std::string message = source + ": " + rejected.message;
    Debug::LogError(message);
    if (error) *error = message;
    return false;
  }
}

Mode_SO* ModeCatalog::Find(ModeType type) const {
  const auto i = static_cast<std::size_t>(type);
  // Null both for a value outside the array and for a slot not loaded yet.
  return i < modes.size() ? modes[i].get() : nullptr;
}

Mode_SO* ModeCatalog::Find(std::string_view name) const {
  std::optional<ModeType> type = ModeTypeFromName(name);
  return type ? Find(*type) : nullptr;
}

void ModeCatalog::LoadAllProgress() {
  for (auto& mode : modes) {
    // The slots are null until a load succeeds, so calling this earlier does nothing.
    if (mode) mode->GetFromJson();
  }
}

}  // namespace hl
