#pragma once
// The engine's debug log. Game code writes its diagnostics here; warnings and errors are also kept in a list
// so that headless runs can report them (the report's "errors").
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace hl {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Debug {
 public:
  template <class... A>
  static void Log(const A&... parts) {
    Write(LogLevel::Info, Join(parts...));
  }
  template <class... A>
  static void LogWarning(const A&... parts) {
    Write(LogLevel::Warning, Join(parts...));
  }
  template <class... A>
  static void LogError(const A&... parts) {
    Write(LogLevel::Error, Join(parts...));
  }

  static void Write(LogLevel level, std::string_view line);

  // A run that keeps failing (a missing sound every frame) must not grow the list without end: it keeps the
  // first kKeptFirst lines, which usually hold the cause, and the latest ones, up to kMaxDiagnostics in all.
  static constexpr std::size_t kMaxDiagnostics = 1000;
  static constexpr std::size_t kKeptFirst = 200;

  // Warnings and errors written since the last ClearDiagnostics(), oldest first, bounded as above.
  static const std::vector<std::string>& Diagnostics();
  // How many lines the bound has dropped since the last ClearDiagnostics().
  static std::size_t DroppedDiagnostics();
  static void ClearDiagnostics();

  // Lines at or above this level go to stderr (Info lines are quiet unless verbose).
  static void SetEchoLevel(LogLevel level);
  // Every line also goes to this list when set (tests read what was logged).
  static void CaptureInto(std::vector<std::string>* lines);

  // The text a Log call with these parts writes, for messages that are handed on before they are logged.
  template <class... A>
  static std::string Join(const A&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
  }
};

}  // namespace hl
