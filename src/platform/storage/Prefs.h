#pragma once
// Key-value preferences of ints, floats and strings (the settings, the fuel count, the tutorial step, ...),
// kept as one flat JSON object in "prefs.json" and written, atomically, whenever a value changes.
//
// PrefsStore is one such file; Prefs is the game's static face of the one store bound to the data folder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Json.h"

namespace hl {

class PrefsStore {
 public:
  // Binds to a file and loads it. A damaged file is reported, kept as "<path>.bad" and the store starts empty
  // (or keeps the members that were sound, when only some of them are not).
  explicit PrefsStore(std::string path);

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, const std::string& defaultValue = {}) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const std::string& path() const { return path_; }

  // The parse the store uses on a file's text: the members worth keeping go into `out`; every member that is
  // not an int, a float or a string is reported in `problems`. False when the text is not a JSON object at
  // all.
  static bool ParseText(std::string_view text, Json& out, std::vector<std::string>& problems);

 private:
  void Load();
  void Set(std::string_view key, Json value);
  void Save() const;

  std::string path_;
  Json values_ = Json::object();
};

class Prefs {
 public:
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, const std::string& defaultValue = {});
  static bool HasKey(std::string_view key);
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // The store behind the static calls: "prefs.json" in the data folder, re-bound when the data folder
  // changes.
  static PrefsStore& Store();
  // Points the static calls at "prefs.json" in another folder (tests use a temporary one) and reloads.
  static void BindToFolder(const std::string& folder);
  // Back to following the data folder; the file is read again at the next call.
  static void Unbind();

  static constexpr const char* kFileName = "prefs.json";
};

}  // namespace hl
