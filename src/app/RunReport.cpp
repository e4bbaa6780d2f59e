/*
 * Gathers a finished run's record, player data, mode data and logged diagnostics into one JSON
 * object, and writes such an object to disk as text.
 */
#include "app/RunReport.h"

#include "content/GameData.h"
#include "platform/core/Debug.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/storage/TextFile.h"

namespace hl {

Json BuildRunReport(const RunRecord& run, const GameData& data) {
  Json report = Json::object();
  report["scenes"] = run.scenes;
  report["frames"] = run.frames;
  report["analytics"] = AnalyticsSdk::ReportedEvents();
  report["profile"] = ToJson(data.globalManager.playerData);
  Json modes = Json::object();
  for (const auto& mode : data.modes.Modes()) {
    // Null catalogue entries are skipped. Members are keyed by name, so two modes sharing one
    // would leave only the later.
    if (mode) modes[std::string(mode->Name())] = ToJson(mode->_data);
  }
  report["modes"] = modes;
  report["errors"] = Debug::Diagnostics();
  if (Debug::DroppedDiagnostics() > 0) report["errorsDropped"] = Debug::DroppedDiagnostics();
  return report;
}

bool WriteRunReport(const std::string& path, const Json& report) {
  if (!TextFile::Write(path, JsonToText(report) + "\n")) {
    // The report is already built by now, so this error reaches the log but not the report's own
    // "errors".
    Debug::LogError("cannot write the report to ", path);
    return false;
  }
  return true;
}

}  // namespace hl
