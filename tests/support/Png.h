#pragma once

#include <stb/stb_image.h>

#include <cstddef>
#include <filesystem>
#include <glm/vec3.hpp>
#include <vector>

namespace testing_support {

// A PNG as RGB bytes, rows from the top (the reader's implementation is
// tests/screen/StbImage.cpp, linked into each test that reads pictures).
struct Png {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    glm::ivec3 At(int x, int yFromTop) const {
        const auto i = (static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)) *
                       3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// The picture in `file`; empty (0 x 0) when it cannot be read.
inline Png ReadPng(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &png.width, &png.height, &channels, 3);
    if (data == nullptr) return png;
    png.rgb.assign(data, data + static_cast<std::size_t>(png.width * png.height * 3));
    stbi_image_free(data);
    return png;
}

}  // namespace testing_support
