/*
 * Puts the level's prefix on each log line and, under one mutex, passes it to as many as three
 * places: the bounded diagnostics list, the capture list if one is set, and stderr. The three
 * tests are independent, so raising the echo level quiets stderr without losing a warning from the
 * list.
 */
#include "platform/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace hl {
namespace {
// SDK stand-ins log from their worker threads, so the log alone takes a lock.
std::mutex& LogMutex() {
  // Built on the first call, so a line logged while other statics are still being constructed
  // finds a ready mutex.
  static std::mutex m;
  return m;
}
std::vector<std::string>& DiagnosticList() {
  static std::vector<std::string> list;
  return list;
}
std::size_t gDropped = 0;
LogLevel gEchoLevel = LogLevel::Warning;
std::vector<std::string>* gCapture = nullptr;
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    default:
      return "";
  }
}
}  // namespace

void Debug::Write(LogLevel level, std::string_view line) {
  std::lock_guard lock(LogMutex());
  std::string text = std::string(Prefix(level)) + std::string(line);
  if (level >= LogLevel::Warning) {
    std::vector<std::string>& list = DiagnosticList();
    if (list.size() >= kMaxDiagnostics) {
      // At 1000 lines this erases index 200, the oldest line after the protected first 200, and
      // the push below brings the list back to 1000.
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(kKeptFirst));
      ++gDropped;
    }
    list.push_back(text);
  }
  if (gCapture) gCapture->push_back(text);
  if (level >= gEchoLevel) std::fprintf(stderr, "%s\n", text.c_str());
}

const std::vector<std::string>& Debug::Diagnostics() { return DiagnosticList(); }

std::size_t Debug::DroppedDiagnostics() {
  std::lock_guard lock(LogMutex());
  return gDropped;
}

void Debug::ClearDiagnostics() {
  std::lock_guard lock(LogMutex());
  DiagnosticList().clear();
  gDropped = 0;
}

void Debug::SetEchoLevel(LogLevel level) {
  std::lock_guard lock(LogMutex());
  gEchoLevel = level;
}

void Debug::CaptureInto(std::vector<std::string>* lines) {
  std::lock_guard lock(LogMutex());
  gCapture = lines;
}

}  // namespace hl
