#pragma once
// Writes RGBA8 pixels as a PNG. Rows come bottom-up, as OpenGL reads them, and are flipped on the way out.
#include <cstdint>
#include <string>
#include <vector>

namespace hl {

class Screenshot {
 public:
  static bool WritePng(const std::string& path, int width, int height,
                       const std::vector<std::uint8_t>& rgbaBottomUp);
};

}  // namespace hl
