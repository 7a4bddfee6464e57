#pragma once

#include <string>
#include <vector>

namespace render {

// The bytes of the interface's font, DejaVu Sans Bold, from where Debian's fonts-dejavu-core
// puts it. Throws std::runtime_error naming the package and the places looked at when it is
// not there.
std::vector<unsigned char> LoadInterfaceFont();

}  // namespace render
