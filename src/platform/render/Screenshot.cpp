/*
 * Checks the pixel buffer against the stated size, turns the rows over, encodes the PNG in memory
 * and passes the bytes to TextFile. A failed check or encoding is logged and returns false before
 * the path is touched, so an earlier file there stays as it was.
 */
#include "platform/render/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/storage/TextFile.h"

namespace hl {

bool Screenshot::WritePng(const std::string& path, int width, int height,
                          const std::vector<std::uint8_t>& rgbaBottomUp) {
  auto stride = static_cast<std::size_t>(width) * 4;
  // The sign tests come first because a negative width has already wrapped to a huge stride. A
  // buffer larger than needed passes, and its extra bytes are ignored.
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
  // Encoded in memory, then written as every other file is: atomically for a regular file, directly to a
  // pipe or device.
  std::string png;
  // Captures nothing, so that it converts to the plain function pointer stb takes; the string
  // arrives through the context argument instead.
  auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, topDown.data(), static_cast<int>(stride))) {
    Debug::LogError("Screenshot '", path, "': could not be encoded");
    return false;
  }
  return TextFile::Write(path, png);
}

}  // namespace hl
