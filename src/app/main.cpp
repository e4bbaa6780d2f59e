#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  hl::ParseResult parsed = hl::ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "hoverline: %s\n%s", parsed.error.c_str(), hl::UsageText().c_str());
    return 2;
  }
  if (parsed.options->help) {
    std::printf("%s", hl::UsageText().c_str());
    return 0;
  }
  if (parsed.options->version) {
    std::printf("hoverline %s\n", HOVERLINE_VERSION);
    return 0;
  }
  return 0;
}
