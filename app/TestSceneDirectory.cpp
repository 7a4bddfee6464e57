#include "app/TestSceneDirectory.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "app/CommandLine.h"
#include "app/StoreLocation.h"

namespace app {
namespace {

std::filesystem::path MakeTemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "domvale-scene-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot make a data directory for the test scene");
    }
    return pattern;
}

}  // namespace

TestSceneDirectory::TestSceneDirectory(const std::filesystem::path& given, bool temporary)
    : _path(temporary ? MakeTemporaryDirectory() : given), _temporary(temporary) {
    if (!_temporary && std::filesystem::exists(StoreFileIn(_path))) {
        throw UsageError("--plot starts on a fresh data directory, and " + _path.string() +
                         " already holds a store: remove it or name another --data-dir");
    }
}

TestSceneDirectory::~TestSceneDirectory() {
    std::error_code ignored;
    if (_temporary) std::filesystem::remove_all(_path, ignored);
}

}  // namespace app
