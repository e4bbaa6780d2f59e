/*
 * Finds the data folder afresh on each call, so nothing is cached and a changed environment
 * variable takes effect at once.
 */
#include "platform/storage/ContentPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace hl {
namespace {
bool IsFolder(const std::string& path) {
  std::error_code ec;
  // The error_code overload makes a missing or unreadable path count as false instead of throwing.
  return !path.empty() && std::filesystem::is_directory(path, ec);
}
}  // namespace

std::string ContentPaths::Resolve(const char* envValue, const std::string& executableDir,
                                  const std::string& sourceDir) {
  // Taken as given, without checking that the folder exists; an empty value counts as unset.
  if (envValue && *envValue) return envValue;
  if (!executableDir.empty()) {
    for (const char* candidate : {"/../data", "/data"}) {
      std::string path = executableDir + candidate;
      // With the program in /opt/game/bin, the first candidate /opt/game/bin/../data is returned
      // as /opt/game/data.
      if (IsFolder(path)) return std::filesystem::path(path).lexically_normal().string();
    }
  }
  return sourceDir + "/data";
}

std::string ContentPaths::ExecutableDir() {
  std::error_code ec;
  // Linux links this path to the running binary, so the result does not depend on the working
  // directory.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path().string();
}

std::string ContentPaths::DataDir() {
  return Resolve(std::getenv("HOVERLINE_DATA_DIR"), ExecutableDir(), HOVERLINE_SOURCE_DIR);
}

std::string ContentPaths::PathFor(std::string_view relative) {
  return DataDir() + "/" + std::string(relative);
}

}  // namespace hl
