/*
 * Turns the arguments into options, answers help, version and level-list requests without building
 * the game, and otherwise runs it and passes on its exit status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/LevelList.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  hl::ParseResult parsed = hl::ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "hoverline: %s\n%s", parsed.error.c_str(), hl::UsageText().c_str());
    return 2;
  }
  const hl::CommandLine& options = *parsed.options;
  if (options.help) {
    std::printf("%s", hl::UsageText().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("hoverline %s\n", HOVERLINE_VERSION);
    return 0;
  }
  if (options.listLevels) return hl::PrintLevelList();
  // Checked before GameApp exists, so a race that cannot be played exits with 2, like a parse
  // error, not with Run's 1.
  if (!options.race.empty()) {
    std::string problem = hl::CheckRaceOption(options.race);
    if (!problem.empty()) {
      std::fprintf(stderr, "hoverline: %s\n%s", problem.c_str(), hl::UsageText().c_str());
      return 2;
    }
  }
  hl::GameApp app(options);
  return app.Run();
}
