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
  static void Log(const A&... parts) { Write(LogLevel::Info, Join(parts...)); }
  template <class... A>
  static void LogWarning(const A&... parts) { Write(LogLevel::Warning, Join(parts...)); }
  template <class... A>
  static void LogError(const A&... parts) { Write(LogLevel::Error, Join(parts...)); }

  static void Write(LogLevel level, std::string_view line);

  // Warnings and errors written since the last ClearDiagnostics(), oldest first.
  static const std::vector<std::string>& Diagnostics();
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
