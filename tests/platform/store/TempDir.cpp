/*
 * Makes a uniquely named directory and deletes it with its contents when the object goes.
 */
#include "tests/platform/store/TempDir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::store_test {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "domvale-store-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Tests may leave directories read-only; make them removable again first.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_path, ignored)) {
        // The iterator enters a directory when it advances, after this body, so the added rights
        // are there in time.
        if (entry.is_directory(ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform::store_test
