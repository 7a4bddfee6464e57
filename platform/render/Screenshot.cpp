#include "platform/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace render {

std::vector<unsigned char> ReadPixelsTopDown(glm::ivec2 size) {
    const auto width = static_cast<std::size_t>(size.x);
    const auto height = static_cast<std::size_t>(size.y);
    const std::size_t row = width * 3;
    std::vector<unsigned char> pixels(row * height);
    // Packs rows without padding. At GL's default alignment of 4, a 5 pixel row of 15 bytes would
    // be padded to 16, and several rows would overrun the buffer. The setting stays at 1
    // afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one.
    for (std::size_t y = 0; y < height / 2; ++y) {
        // Swaps row y with its mirror: of 5 rows, 0 with 4 and 1 with 3, while row 2 stays.
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    }
    return pixels;
}

void WriteScreenshot(const std::filesystem::path& file, glm::ivec2 size) {
    const std::vector<unsigned char> pixels = ReadPixelsTopDown(size);
    // The writer's fastest compression: its default takes a third of a tall phone's shot
    // run to make files hardly smaller (a few per cent).
    stbi_write_png_compression_level = 1;
    // Written through a stream of our own: the library's file writer reports success
    // whether or not its bytes reached the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const auto write = [](void* stream, void* data, int length) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), length);
    };
    const bool encoded =
        stbi_write_png_to_func(write, &out, size.x, size.y, 3, pixels.data(), size.x * 3) != 0;
    out.close();
    if (!encoded || !out) {
        throw std::runtime_error("cannot write the screenshot " + file.string() + ": " +
                                 std::strerror(errno));
    }
}

}  // namespace render
