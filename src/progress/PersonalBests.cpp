/*
 * Stores the best time, splits and stars of each level in one map and mirrors it to a JSON file.
 * Access goes through Loaded, which reads the file on first use and again when the data folder's
 * generation has changed. RecordFinish merges a result into the map and saves only if something
 * improved. Parsing is strict, so one bad level entry fails the whole record.
 */
#include "progress/PersonalBests.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonRecord.h"

namespace hl {

namespace {

std::string SavePath() { return DataFolder::PathFor(PersonalBests::kFileName); }

bool ReadLevel(const std::string& key, const Json& entry, LevelBest& out, std::string& problem) {
  JsonFields fields(entry);
  fields.Read("time", out.time);
  fields.Read("stars", out.stars);
  if (!fields.Ok()) {
    problem = "level \"" + key + "\": " + fields.Problem();
    return false;
  }
  // The negated comparison also rejects NaN, for which every ordering test is false.
  if (!(out.time > 0.0f) || !std::isfinite(out.time)) {
    problem = "level \"" + key + "\": \"time\" must be a positive number of seconds";
    return false;
  }
  if (out.stars < 0 || out.stars > PersonalBests::kMaxStars) {
    problem = "level \"" + key + "\": \"stars\" must be 0 to 3";
    return false;
  }
  const Json* splits = fields.Member("splits");
  // An entry without "splits" is accepted and keeps an empty list.
  if (!splits) return true;
  if (!splits->is_array()) {
    problem = "level \"" + key + "\": \"splits\" must be an array";
    return false;
  }
  for (const Json& split : *splits) {
    // The type is tested first because reading a non-number as a double would throw.
    if (!split.is_number() || !std::isfinite(split.get<double>())) {
      problem = "level \"" + key + "\": \"splits\" holds a " + JsonTypeName(split) + ", not seconds";
      return false;
    }
    out.splits.push_back(split.get<float>());
  }
  return true;
}

}  // namespace

Json ToJson(const PersonalBestsRecord& record) {
  Json levels = Json::object();
  for (const auto& [key, best] : record.levels)
    levels[key] = {{"time", best.time}, {"stars", best.stars}, {"splits", best.splits}};
  return Json{{"levels", std::move(levels)}};
}

void FromJson(JsonFields& fields, PersonalBestsRecord& record) {
  const Json* levels = fields.Member("levels");
  if (!levels) return;
  if (!levels->is_object()) {
    fields.Fail("\"levels\" must be an object");
    return;
  }
  for (const auto& [key, entry] : levels->items()) {
    LevelBest best;
    std::string problem;
    if (!ReadLevel(key, entry, best, problem)) {
      fields.Fail(problem);
      return;
    }
    // Each entry is stored only after it has passed every check, so a half-read best never enters
    // the map.
    record.levels[key] = std::move(best);
  }
}

// Level 1 of "Arcade" becomes "Arcade:1", the member name used in the file.
std::string PersonalBests::KeyFor(std::string_view mode, int level) {
  return std::string(mode) + ":" + std::to_string(level);
}

PersonalBestsRecord& PersonalBests::Loaded() {
  if (loadedFor != DataFolder::Generation()) Load();
  return record;
}

void PersonalBests::Load() {
  // Another data folder is another player's: what is in memory is not theirs.
  if (loadedFor != DataFolder::Generation()) record = PersonalBestsRecord{};
  // Set before the file is read, so a missing or damaged file is not read again at each access.
  loadedFor = DataFolder::Generation();
  if (unsaved) {
    Debug::LogWarning(SavePath(),
                      ": the last save failed; keeping the bests in memory and saving them again");
    Save();
    return;
  }
  JsonRecord::Load(SavePath(), record, JsonStyle::Pretty);
}

bool PersonalBests::Save() {
  unsaved = !JsonRecord::Save(SavePath(), record, JsonStyle::Pretty);
  return !unsaved;
}

// The pointer leads into the record itself: a later RecordFinish can change what it shows, and
// replacing the record makes it invalid. Copy the value to keep it.
const LevelBest* PersonalBests::Find(std::string_view mode, int level) {
  const auto& levels = Loaded().levels;
  auto it = levels.find(KeyFor(mode, level));
  return it == levels.end() ? nullptr : &it->second;
}

BestUpdate PersonalBests::RecordFinish(std::string_view mode, int level, float time, int stars,
                                       const std::vector<float>& splits) {
  BestUpdate update;
  // An unusable time is refused before the map is touched, because ReadLevel would reject it at
  // the next load and with it the whole file.
  if (!(time > 0.0f) || !std::isfinite(time)) {
    Debug::LogWarning("PersonalBests: a finish in ", time, " s on ", KeyFor(mode, level), " is not kept");
    if (const LevelBest* best = Find(mode, level)) update.best = *best;
    return update;
  }
  // Inserts an empty best when the level has none. `first` then decides the time, since no real
  // time could beat the initial 0.
  auto [it, first] = Loaded().levels.try_emplace(KeyFor(mode, level));
  LevelBest& best = it->second;
  // Time and stars improve independently. After 28.31 s with 2 stars, a run of 30 s with 3 stars
  // keeps 28.31 s and its splits but raises the stars to 3; an equal time is no improvement.
  update.newTime = first || time < best.time;
  update.moreStars = stars > best.stars;
  if (update.newTime) {
    // Time and splits are replaced together so that they describe the same run.
    best.time = time;
    best.splits = splits;
  }
  // The cap keeps the saved value inside the range that ReadLevel accepts.
  if (update.moreStars) best.stars = std::min(stars, kMaxStars);
  if (update.newTime || update.moreStars) Save();
  update.best = best;
  return update;
}

}  // namespace hl
