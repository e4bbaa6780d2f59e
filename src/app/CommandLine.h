#pragma once
// The command line of the hoverline program.
#include <optional>
#include <string>
#include <vector>

namespace hl {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool skipSplash = false;
  bool autopilot = false;
  bool verbose = false;
  bool noAds = false;
  std::string dataDir;
  std::string race;        // MODE:LEVEL
  std::string ghost;       // a ghost file to replay in that race
  std::string screenshot;  // FILE.png
  std::string report;      // FILE.json
  std::string perfReport;  // FILE.json: frame-time breakdown, draw calls, memory, start-up time
  int quality = -1;        // 0 Low, 1 Medium, 2 High; -1: the game's own choice
  int frames = -1;         // -1: run until the game quits
  unsigned long long seed = 1;
  bool listLevels = false;
};

struct ParseResult {
  std::optional<CommandLine> options;
  std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace hl
