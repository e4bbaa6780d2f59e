#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/Debug.h"

namespace hl {
namespace {
std::string gOverride;
int gGeneration = 0;

bool IsSet(const char* value) { return value && *value; }
}  // namespace

std::string DataFolder::DefaultPath(const char* xdgDataHome, const char* home) {
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (IsSet(xdgDataHome) && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/hoverline";
  if (IsSet(home)) return std::string(home) + "/.local/share/hoverline";
  // No home at all (a bare service account): keep the data beside the working directory.
  return ".hoverline-data";
}

std::string DataFolder::Path() {
  if (!gOverride.empty()) return gOverride;
  return DefaultPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void DataFolder::Set(std::string_view path) {
  std::string next(path);
  while (next.size() > 1 && next.back() == '/') next.pop_back();
  if (next == gOverride) return;
  gOverride = std::move(next);
  ++gGeneration;
}

int DataFolder::Generation() { return gGeneration; }

bool DataFolder::Ensure() {
  std::error_code ec;
  const std::string path = Path();
  if (std::filesystem::is_directory(path, ec)) return true;
  std::filesystem::create_directories(path, ec);
  if (ec || !std::filesystem::is_directory(path, ec)) {
    Debug::LogError("data folder ", path, ": cannot create it (", ec ? ec.message() : "not a folder", ")");
    return false;
  }
  return true;
}

bool DataFolder::EnsureWritable() {
  if (!Ensure()) return false;
  // A real file is made and removed: permission bits alone say nothing on a read-only mount or for root.
  const std::string probe = Path() + "/.write-test" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    Debug::LogError("data folder ", Path(), ": cannot save anything in it (", std::strerror(errno), ")");
    return false;
  }
  const bool written = ::write(fd, "x", 1) == 1;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written)
    Debug::LogError("data folder ", Path(), ": cannot save anything in it (the disk takes no data)");
  return written;
}

std::string DataFolder::PathFor(std::string_view fileName) {
  Ensure();
  return Path() + "/" + std::string(fileName);
}

}  // namespace hl
