#include "platform/render/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>

#include "platform/core/Debug.h"

namespace hl {

bool Screenshot::WritePng(const std::string& path, int width, int height,
                          const std::vector<std::uint8_t>& rgbaBottomUp) {
  auto stride = static_cast<std::size_t>(width) * 4;
  if (width <= 0 || height <= 0 || rgbaBottomUp.size() < stride * static_cast<std::size_t>(height)) {
    Debug::LogError("Screenshot '", path, "': ", width, "x", height, " does not match ", rgbaBottomUp.size(),
                    " bytes of pixels");
    return false;
  }
  std::vector<std::uint8_t> topDown(stride * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* src = rgbaBottomUp.data() + stride * static_cast<std::size_t>(height - 1 - y);
    std::copy(src, src + stride,
              topDown.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y)));
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, topDown.data(), static_cast<int>(stride))) {
    Debug::LogError("Screenshot '", path, "': could not be written");
    return false;
  }
  return true;
}

}  // namespace hl
