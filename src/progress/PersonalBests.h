#pragma once
// The player's personal best of every level: the fastest finishing time with the race time at each node
// passed on the way (for the HUD's splits), and the most stars. Saved as "PersonalBests.json", one
// member per level, keyed "<Mode>:<level>":
//
//   {"levels": {"Arcade:1": {"time": 28.31, "stars": 2, "splits": [1.52, 3.07, ...]}}}
//
// Read on first use, written after each change like every other record (atomic replace); a damaged file
// is reported, kept aside as "PersonalBests.json.bad" and rewritten from what is in memory.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Json.h"

namespace hl {

struct LevelBest {
  float time = 0.0f;  // seconds by the race's clock; > 0 once the level has been finished
  std::int32_t stars = 0;
  std::vector<float> splits;  // race time as the best run passed each node, in node order

  bool operator==(const LevelBest&) const = default;
};

struct PersonalBestsRecord {
  std::map<std::string, LevelBest> levels;

  bool operator==(const PersonalBestsRecord&) const = default;
};

Json ToJson(const PersonalBestsRecord& record);
// Every level entry must be an object with a positive "time", "stars" from 0 to 3 and "splits" an array of
// numbers; the first entry that is not makes the whole file damaged.
void FromJson(JsonFields& fields, PersonalBestsRecord& record);

// What a finished race did to its level's best.
struct BestUpdate {
  bool newTime = false;  // first finish, or faster than the best
  bool moreStars = false;
  LevelBest best;  // the best after this race
};

class PersonalBests {
 public:
  static constexpr const char* kFileName = "PersonalBests.json";
  static constexpr int kMaxStars = 3;

  static std::string KeyFor(std::string_view mode, int level);

  // The level's best, or null when it has never been finished. What the level buttons show.
  const LevelBest* Find(std::string_view mode, int level);
  // A won race: keeps the faster time (with its splits) and the most stars, and saves when either changed.
  BestUpdate RecordFinish(std::string_view mode, int level, float time, int stars,
                          const std::vector<float>& splits);

  // Reads the file again (also done on first use, and whenever the data folder has changed since).
  void Load();
  bool Save();
  const PersonalBestsRecord& Record() { return Loaded(); }

 private:
  PersonalBestsRecord& Loaded();
  PersonalBestsRecord record;
  int loadedFor = -1;  // the data folder generation the record was read from
  bool unsaved = false;
};

}  // namespace hl
