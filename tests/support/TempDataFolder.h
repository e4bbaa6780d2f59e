/*
 * Points the game's storage at a new private folder for the life of one object, and gives tests
 * helpers to read, write and search what the game left behind. The constructor creates the folder
 * before binding DataFolder and Prefs to it; the destructor undoes both bindings before deleting
 * it. Both bindings are made through static calls, so keep one instance alive at a time: the
 * destructor sets an empty data folder, not the previous one.
 */
#pragma once
// A fresh data folder for one test: the game's saves and preferences go there, and it is removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"

namespace hl::testing {

class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hl-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable string.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
    path_ = pattern;
    DataFolder::Set(path_);
    Prefs::BindToFolder(path_);
    Debug::ClearDiagnostics();
  }
  ~TempDataFolder() {
    Prefs::Unbind();
    DataFolder::Set("");
    std::error_code ec;
    // The error_code form reports failure without throwing, which matters inside a destructor.
    std::filesystem::remove_all(path_, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteRaw(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

inline bool DiagnosticsMention(const std::string& needle) {
  for (const std::string& line : Debug::Diagnostics()) {
    if (line.find(needle) != std::string::npos) return true;
  }
  return false;
}

}  // namespace hl::testing
