#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace render {

// The bound read framebuffer's colours, `size` in pixels, as RGB rows from the top down
// (the order of image files).
std::vector<unsigned char> ReadPixelsTopDown(glm::ivec2 size);

// Writes the bound read framebuffer to a PNG file; throws std::runtime_error when it
// cannot be written.
void WriteScreenshot(const std::filesystem::path& file, glm::ivec2 size);

}  // namespace render
