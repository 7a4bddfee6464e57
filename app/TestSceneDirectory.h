#pragma once

#include <filesystem>

namespace app {

// The data directory a test scene starts on: the one given, which must hold no store yet (a
// player's progress is never overwritten), or a new temporary one, removed with everything
// in it when the run ends.
class TestSceneDirectory {
public:
    // Throws UsageError when the given directory already holds a store.
    TestSceneDirectory(const std::filesystem::path& given, bool temporary);
    ~TestSceneDirectory();
    TestSceneDirectory(const TestSceneDirectory&) = delete;
    TestSceneDirectory& operator=(const TestSceneDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    bool _temporary;
};

}  // namespace app
