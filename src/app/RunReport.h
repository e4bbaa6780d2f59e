#pragma once
// The JSON account of a run that --report writes. Later features add members; none is ever renamed.
#include <string>
#include <vector>

#include "platform/storage/Json.h"

namespace hl {

class GameData;

struct RunRecord {
  std::vector<std::string> scenes;  // scenes entered, in order, by name
  long long frames = 0;
};

// Builds the report: "scenes", "frames", "analytics", "profile", "modes", "errors", and "errorsDropped" when
// the debug log's bound dropped some of them.
Json BuildRunReport(const RunRecord& run, const GameData& data);
bool WriteRunReport(const std::string& path, const Json& report);

}  // namespace hl
