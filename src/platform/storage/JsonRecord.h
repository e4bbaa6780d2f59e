#pragma once
// One way to load and save a small JSON record (the profile, a mode's progress, a car's state, the daily
// calendar). A record type T provides, found by argument-dependent lookup:
//   Json ToJson(const T&);                      members in field order
//   void FromJson(JsonFields&, T&);             reads every field; problems are collected in the JsonFields
//
// Loading: a missing file is created from the record in memory. A file that cannot be read, is too big, is
// not JSON or holds wrong-typed members is reported (naming the file and the problem), moved aside as
// "<file>.bad" so nothing the player saved is destroyed, and rewritten from the record in memory, which stays
// as it was. Saving: field order, atomic replace; a failed write is reported and returns false, and the game
// goes on.
#include <string>
#include <string_view>

#include "platform/storage/Json.h"
#include "platform/storage/TextFile.h"

namespace hl {

enum class RecordLoad {
  Loaded,     // the file's record replaced the one in memory
  Created,    // there was no file; it was written from memory
  Recovered,  // the file was damaged; it was kept aside and rewritten from memory
  Repaired,   // some members were missing or wrong; they took their defaults, the rest was loaded
};

class JsonRecord {
 public:
  // Parses a whole file's text into `out` only when every field reads cleanly; `problem` says why not.
  template <class T>
  static bool ParseText(std::string_view text, T& out, std::string& problem) {
    std::optional<Json> json = ParseJsonText(text, &problem);
    if (!json) return false;
    T candidate{};
    JsonFields fields(*json);
    FromJson(fields, candidate);
    if (!fields.Ok()) {
      problem = fields.Problem();
      return false;
    }
    out = std::move(candidate);
    return true;
  }

  template <class T>
  static std::string ToText(const T& record, JsonStyle style) {
    return JsonToText(ToJson(record), style);
  }

  template <class T>
  static RecordLoad Load(const std::string& path, T& record, JsonStyle style) {
    TextRead read = TextFile::Read(path);
    if (read.status == ReadStatus::Missing) {
      Save(path, record, style);
      return RecordLoad::Created;
    }
    std::string problem = read.error;
    if (read.ok() && ParseText(read.text, record, problem)) return RecordLoad::Loaded;
    Recover(path, problem);
    Save(path, record, style);
    return RecordLoad::Recovered;
  }

  // Member by member: a file that is a JSON object gives every member it holds cleanly, and each member that
  // is missing, wrong-typed or out of range takes its value from `defaults`. One diagnostic names them all;
  // the file as it was is kept as "<file>.bad" and rewritten. A file that is not a JSON object at all is
  // treated as Load() treats it.
  template <class T>
  static RecordLoad LoadRepairing(const std::string& path, T& record, const T& defaults, JsonStyle style) {
    TextRead read = TextFile::Read(path);
    if (read.status == ReadStatus::Missing) {
      Save(path, record, style);
      return RecordLoad::Created;
    }
    std::string problem = read.error;
    std::optional<Json> json;
    if (read.ok()) json = ParseJsonText(read.text, &problem);
    if (json && !json->is_object()) problem = "expected a JSON object, found " + JsonTypeName(*json);
    if (!json || !json->is_object()) {
      Recover(path, problem);
      Save(path, record, style);
      return RecordLoad::Recovered;
    }
    T candidate = defaults;
    JsonFields fields(*json, FieldMisread::KeepValue);
    FromJson(fields, candidate);
    record = std::move(candidate);
    if (fields.Ok()) return RecordLoad::Loaded;
    Recover(path, fields.AllProblems(), "those members take their first-start values, the rest is kept");
    Save(path, record, style);
    return RecordLoad::Repaired;
  }

  template <class T>
  static bool Save(const std::string& path, const T& record, JsonStyle style) {
    return TextFile::Write(path, ToText(record, style));
  }

 private:
  // Reports the damaged file in one line and moves it to "<path>.bad".
  static void Recover(const std::string& path, const std::string& problem,
                      const char* action = "rewriting it from the game's current values");
};

}  // namespace hl
