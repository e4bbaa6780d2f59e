#include "platform/storage/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/Debug.h"

namespace hl {
namespace {
std::atomic<std::uint64_t> gWrites{0};

std::string ErrnoText() { return std::strerror(errno); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closing can report a deferred write error, so the writer checks it.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes the rename itself durable; failure here is not worth failing the save for.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteTemp(const std::string& temp, std::string_view text, std::string& error) {
  FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    error = "cannot create " + temp + " (" + ErrnoText() + ")";
    return false;
  }
  if (!WriteAll(fd.get(), text) || ::fsync(fd.get()) != 0 || !fd.Close()) {
    error = "cannot write " + temp + " (" + ErrnoText() + ")";
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}
}  // namespace

TextRead TextFile::Read(const std::string& path, std::size_t maxBytes) {
  TextRead result;
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
    result.error = ErrnoText();
    return result;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = "not a regular file";
    return result;
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    result.status = ReadStatus::TooBig;
    result.error = "file is " + std::to_string(info.st_size) + " bytes, more than the " +
                   std::to_string(maxBytes) + " a save may have";
    return result;
  }
  // Read up to one byte past the cap, so a file that grows while it is read is still refused.
  std::string text;
  char buffer[16 * 1024];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = ErrnoText();
      return result;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > maxBytes) {
      result.status = ReadStatus::TooBig;
      result.error = "file is larger than the " + std::to_string(maxBytes) + " bytes a save may have";
      return result;
    }
  }
  result.status = ReadStatus::Ok;
  result.text = std::move(text);
  return result;
}

namespace {
// A pipe, a terminal or a device (--report /dev/stdout, /dev/null) is written as it is: renaming a file
// over it would replace the device with a plain file.
bool WriteInPlace(const std::string& path, std::string_view text) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0 || !WriteAll(fd.get(), text) || !fd.Close()) {
    Debug::LogError("writing ", path, ": ", ErrnoText());
    return false;
  }
  return true;
}

// Where an atomic write goes: the file a symbolic link names, so that the link stays a link.
std::string RealTarget(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return path;
  std::string target = resolved;
  std::free(resolved);
  return target;
}
}  // namespace

bool TextFile::Write(const std::string& requested, std::string_view text) {
  ++gWrites;
  struct stat info {};
  if (::stat(requested.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      Debug::LogError("saving ", requested,
                      ": cannot replace it (Is a directory); the previous file is kept");
      return false;
    }
    if (!S_ISREG(info.st_mode)) return WriteInPlace(requested, text);
  }
  const std::string path = RealTarget(requested);
  // The process id keeps two running copies of the game from sharing one temporary file.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  std::string error;
  ::unlink(temp.c_str());  // a leftover from a crash would make O_EXCL fail
  if (!WriteTemp(temp, text, error)) {
    Debug::LogError("saving ", path, ": ", error, "; the previous file is kept");
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    Debug::LogError("saving ", path, ": cannot replace it (", ErrnoText(), "); the previous file is kept");
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

bool TextFile::Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool TextFile::MoveAside(const std::string& path, const std::string& newPath) {
  if (::rename(path.c_str(), newPath.c_str()) == 0) return true;
  if (errno != ENOENT)
    Debug::LogWarning("cannot keep a copy of ", path, " as ", newPath, " (", ErrnoText(), ")");
  return false;
}

std::uint64_t TextFile::WriteCount() { return gWrites.load(); }

}  // namespace hl
