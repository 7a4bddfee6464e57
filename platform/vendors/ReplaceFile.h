#pragma once

#include <filesystem>
#include <string_view>

namespace platform::vendors {

// Writes `text` as the whole of `file` through a temporary file beside it, so a stop
// mid-write leaves the old content. Throws std::runtime_error naming `what`, the file and
// the reason on failure, and leaves no temporary file behind.
void ReplaceFile(const std::filesystem::path& file, std::string_view text, std::string_view what);

}  // namespace platform::vendors
