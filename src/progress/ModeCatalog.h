#pragma once
// The four game modes, built once from the authored data/modes.json and kept for the whole run (the scenes
// and GlobalManager::CurrentMode point into it). The builder checks what it reads and names the file and the
// field it rejects.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "progress/Mode_SO.h"

namespace hl {

class ModeCatalog {
 public:
  static constexpr const char* kFileName = "modes.json";

  // data/modes.json from the content folder.
  bool LoadDefault(std::string* error = nullptr);
  bool LoadFromFile(const std::string& path, std::string* error = nullptr);
  // `source` names the text in diagnostics. On failure the catalogue keeps what it held before.
  bool LoadFromText(std::string_view text, const std::string& source, std::string* error = nullptr);

  bool IsLoaded() const { return modes[0] != nullptr; }
  Mode_SO* Find(ModeType type) const;
  Mode_SO* Find(std::string_view name) const;
  // In ModeType order.
  const std::array<std::unique_ptr<Mode_SO>, 4>& Modes() const { return modes; }

  // Loads every mode's saved progress (creating the files on a new installation).
  void LoadAllProgress();

 private:
  std::array<std::unique_ptr<Mode_SO>, 4> modes;
};

}  // namespace hl
