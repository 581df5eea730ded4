#pragma once
// Writes what the window's framebuffer holds now to a PNG file.
#include <string>

namespace fe {

bool WriteScreenshot(const std::string& path, int w, int h);

}  // namespace fe
