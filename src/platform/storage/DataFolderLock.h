#pragma once
// Holds the data folder for one running copy of the game. Two copies on one folder would each add a race's
// rewards to the profile they loaded, and the last save would drop the other's; so a second copy is told
// which folder is in use and does not start. The lock is the kernel's (flock on "<folder>/hoverline.lock"),
// so it goes with the process: a crash leaves nothing to clean up. The file holds the holder's process id,
// for the message.
#include <string>

namespace hl {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "hoverline.lock";

  DataFolderLock() = default;
  ~DataFolderLock() { Release(); }
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // True when this object now holds `folder` (which must exist). False with a one-line `problem` when
  // another holder has it or the lock file cannot be made.
  bool Acquire(const std::string& folder, std::string& problem);
  void Release();
  bool held() const { return fd >= 0; }

 private:
  int fd = -1;
};

}  // namespace hl
