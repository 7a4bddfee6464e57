/*
 * Writes the text to a sibling file with .tmp added to its name, then renames that over the
 * target.
 */
#include "platform/vendors/ReplaceFile.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::vendors {

void ReplaceFile(const std::filesystem::path& file, std::string_view text, std::string_view what) {
    const auto failed = [&] {
        return std::runtime_error("cannot write the " + std::string(what) + " " + file.string());
    };
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes the buffered text out so that the check below sees a failed write before the old
        // file is replaced. The block then closes the stream ahead of the rename.
        out.flush();
        if (!out) throw failed();
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) throw failed();
}

}  // namespace platform::vendors
