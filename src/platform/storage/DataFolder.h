#pragma once
// The persistent data folder: where the profile, the mode and car progress, the daily-reward calendar and the
// preferences live. By default $XDG_DATA_HOME/hoverline (or ~/.local/share/hoverline); the command line's
// --data-dir replaces it for the whole run.
#include <string>
#include <string_view>

namespace hl {

class DataFolder {
 public:
  // The folder in use; it may not exist yet.
  static std::string Path();
  // Replaces the folder for the rest of the run (an empty path returns to the default).
  static void Set(std::string_view path);
  // Creates the folder (and its parents) if missing. False, with a diagnostic, when that fails.
  static bool Ensure();
  // Ensure(), and a file can be made in the folder (a read-only disk or /proc cannot take a save). False,
  // with a diagnostic, otherwise.
  static bool EnsureWritable();
  // Path() joined with a file name; creates the folder on demand so that a write can follow.
  static std::string PathFor(std::string_view fileName);
  // Grows by one every time Set() changes the folder, so that holders of derived paths can notice.
  static int Generation();

  // The default folder for the given environment values (either may be null or empty).
  static std::string DefaultPath(const char* xdgDataHome, const char* home);
};

}  // namespace hl
