#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hl {
namespace {
// The process id the holder wrote, or "" when it cannot be read.
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return {};
  std::string pid(text, static_cast<std::size_t>(n));
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid;
}
}  // namespace

bool DataFolderLock::Acquire(const std::string& folder, std::string& problem) {
  Release();
  const std::string path = folder + "/" + kFileName;
  const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) {
    problem = "data folder " + folder + ": cannot make its lock file (" + std::strerror(errno) + ")";
    return false;
  }
  if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK;
    const std::string holder = taken ? HolderOf(file) : std::string();
    problem = taken ? "data folder " + folder + " is in use by another copy of the game" +
                          (holder.empty() ? std::string() : " (process " + holder + ")") +
                          "; close it, or give this one another folder with --data-dir"
                    : "data folder " + folder + ": cannot lock it (" + std::strerror(errno) + ")";
    ::close(file);
    return false;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  // The id is only for the message: a failure to write it does not stop the game.
  if (::ftruncate(file, 0) == 0) (void)::pwrite(file, pid.data(), pid.size(), 0);
  fd = file;
  return true;
}

void DataFolderLock::Release() {
  if (fd < 0) return;
  ::close(fd);  // closing drops the lock
  fd = -1;
}

}  // namespace hl
