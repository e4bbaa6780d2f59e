#pragma once
// Where the read-only authored data folder "data/" is (modes, cars, catalogue, tracks, settings):
// $HOVERLINE_DATA_DIR when set; else beside an installed or built program (<exe dir>/../data, <exe
// dir>/data); else the source tree the program was built from.
#include <string>
#include <string_view>

namespace hl {

class ContentPaths {
 public:
  static std::string DataDir();
  static std::string PathFor(std::string_view relative);

  // The rule above with its inputs spelled out; `envValue` may be null. Candidates are tried in order and the
  // first existing folder wins; the source folder is the answer of last resort.
  static std::string Resolve(const char* envValue, const std::string& executableDir,
                             const std::string& sourceDir);
  // The folder holding the running program ("" when it cannot be found out).
  static std::string ExecutableDir();
};

}  // namespace hl
