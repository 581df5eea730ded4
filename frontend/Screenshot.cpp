/*
 * Reads the back buffer, turns its rows over and saves them as an RGB PNG, so it has to run after
 * drawing and before the buffers are swapped.
 */
#include "frontend/Screenshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace fe {

bool WriteScreenshot(const std::string& path, int w, int h) {
  if (w <= 0 || h <= 0) return false;
  const size_t row = static_cast<size_t>(w) * 3;
  std::vector<uint8_t> pixels(row * static_cast<size_t>(h));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // By default GL pads rows to 4 bytes: at w = 5 a row would take 16 instead of the 15 allotted.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom up; PNG's top down.
  std::vector<uint8_t> flipped(pixels.size());
  // With h = 3, output row 0 comes from row 2.
  for (int y = 0; y < h; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(h - 1 - y)), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
  if (!stbi_write_png(path.c_str(), w, h, 3, flipped.data(), static_cast<int>(row))) {
    eng::Log::Error("cannot write the screenshot " + path);
    return false;
  }
  eng::Log::Info("screenshot written to " + path);
  return true;
}

}  // namespace fe
