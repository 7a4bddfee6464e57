#include "platform/files/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "tests/support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    // Puts something at the path, or nothing; returns the path to read.
    std::function<fs::path(const fs::path& dir)> make;
    const char* kind;  // what the refusal names; none: read, or nothing there
};

TEST(RegularFileTest, OnlyAPlainFileIsReadAndAnythingElseIsRefusedWithoutWaiting) {
    for (const Case& c : {
             Case{"missing", [](const fs::path& dir) { return dir / "none"; }, nullptr},
             Case{"plain file",
                  [](const fs::path& dir) {
                      std::ofstream(dir / "plain") << "{}";
                      return dir / "plain";
                  },
                  nullptr},
             Case{"link to a plain file",
                  [](const fs::path& dir) {
                      std::ofstream(dir / "plain") << "{}";
                      fs::create_symlink(dir / "plain", dir / "link");
                      return dir / "link";
                  },
                  nullptr},
             Case{"directory",
                  [](const fs::path& dir) {
                      fs::create_directory(dir / "sub");
                      return dir / "sub";
                  },
                  "a directory"},
             // Opened for reading in the ordinary way, a pipe waits for a writer for ever.
             Case{"named pipe",
                  [](const fs::path& dir) {
                      mkfifo((dir / "pipe").c_str(), 0644);
                      return dir / "pipe";
                  },
                  "a named pipe"},
             Case{"device", [](const fs::path&) { return fs::path("/dev/zero"); }, "a device"},
         }) {
        testing_support::TempDir dir;
        const fs::path path = c.make(dir.Path());
        if (c.kind == nullptr) {
            EXPECT_NO_THROW(RequireRegularOrAbsent(path, "the file")) << c.name;
            const auto text = ReadRegularFile(path, 100, "the file");
            EXPECT_EQ(text.has_value(), fs::exists(path)) << c.name;
            if (text) {
                EXPECT_EQ(*text, "{}") << c.name;
            }
            continue;
        }
        const std::string says = "the file " + path.string() + " is " + c.kind + ", not a file";
        for (const auto& attempt : std::initializer_list<std::function<void()>>{
                 [&] { RequireRegularOrAbsent(path, "the file"); },
                 [&] { ReadRegularFile(path, 100, "the file"); }}) {
            try {
                attempt();
                ADD_FAILURE() << c.name << " was taken for a file";
            } catch (const NotARegularFile& error) {
                EXPECT_EQ(std::string(error.what()), says) << c.name;
            }
        }
    }
}

TEST(RegularFileTest, AFileLargerThanItsBoundIsNotRead) {
    testing_support::TempDir dir;
    const fs::path file = dir.Path() / "large";
    std::ofstream(file) << std::string(101, 'x');
    EXPECT_EQ(ReadRegularFile(file, 101, "the file")->size(), 101u);
    try {
        ReadRegularFile(file, 100, "the file");
        FAIL() << "read past its bound";
    } catch (const UnreadableFile& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the file " + file.string() + " is larger than 100 bytes");
    }
}

}  // namespace
}  // namespace platform
