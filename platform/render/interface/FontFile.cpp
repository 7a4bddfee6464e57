/*
 * Reads the interface font from the first listed path that yields any bytes, and otherwise throws
 * an error listing each path tried.
 */
#include "platform/render/interface/FontFile.h"

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace render {
namespace {

// Tried in this order. The error message is built from the same list, so a path added here shows
// up there too.
constexpr std::array<std::string_view, 3> kFontPaths{
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/local/share/fonts/DejaVuSans-Bold.ttf",
};

}  // namespace

std::vector<unsigned char> LoadInterfaceFont() {
    for (std::string_view path : kFontPaths) {
        std::ifstream file{std::string(path), std::ios::binary};
        if (!file) continue;
        std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>()};
        // An empty file is treated like a missing one, and the search moves on.
        if (!bytes.empty()) return bytes;
    }
    std::string message =
        "interface font DejaVuSans-Bold.ttf not found (install fonts-dejavu-core); looked in";
    for (std::string_view path : kFontPaths) {
        message += ' ';
        message += path;
    }
    throw std::runtime_error(message);
}

}  // namespace render
