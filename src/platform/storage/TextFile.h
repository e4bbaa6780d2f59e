#pragma once
// Whole-file text reads with a size cap, and whole-file writes that are atomic: the new text goes to a
// temporary file in the same folder, is flushed to the disk and then renamed over the target, so a crash or a
// full disk in the middle of a save leaves the previous file whole. Nothing here throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hl {

enum class ReadStatus { Ok, Missing, TooBig, Unreadable };

struct TextRead {
  ReadStatus status = ReadStatus::Unreadable;
  std::string text;   // the whole file when status is Ok
  std::string error;  // what went wrong otherwise, for diagnostics
  bool ok() const { return status == ReadStatus::Ok; }
};

class TextFile {
 public:
  // Save files are a few hundred bytes; anything this large is not ours and is refused before it is read.
  static constexpr std::size_t kDefaultMaxBytes = 4u * 1024u * 1024u;

  static TextRead Read(const std::string& path, std::size_t maxBytes = kDefaultMaxBytes);
  // Atomic replace. False (with a diagnostic naming the file) when anything fails; the old file is untouched.
  static bool Write(const std::string& path, std::string_view text);
  static bool Exists(const std::string& path);
  // Moves a file aside (used to keep a damaged save for inspection). False when there was nothing to move.
  static bool MoveAside(const std::string& path, const std::string& newPath);

  // Every call of Write() counts, successful or not: tests use it to see how often the game saves.
  static std::uint64_t WriteCount();
};

}  // namespace hl
