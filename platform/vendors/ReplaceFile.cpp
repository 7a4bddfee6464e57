#include "platform/vendors/ReplaceFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::vendors {

void ReplaceFile(const std::filesystem::path& file, std::string_view text, std::string_view what) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    // A write that does not land leaves no temporary file of its own behind.
    bool made = false;
    const auto fail = [&](const std::string& why) {
        std::error_code ignored;
        if (made) std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write the " + std::string(what) + " " + file.string() +
                                 ": " + why);
    };
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        made = out.is_open();
        out << text;
        out.flush();
        if (!out) fail(std::strerror(errno));
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) fail(error.message());
}

}  // namespace platform::vendors
