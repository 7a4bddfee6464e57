/*
 * Opens libraries at run time and looks functions up by name, checking that a found function can
 * be called and that a missing library or function ends in a std::runtime_error with a readable
 * message.
 */
#include "platform/dynamic/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

using platform::SharedLibrary;

TEST(SharedLibraryTest, FindsAFunctionThatWorks) {
    const SharedLibrary c("libc.so.6", "the C library");
    // Taking the pointer type from strlen's own declaration keeps the call below in step with the
    // real signature.
    decltype(&std::strlen) length = nullptr;
    c.Find("strlen", length);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("domvale"), 7u);
}

// Each failure names the library by its label and says what is missing.
TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsAClearError) {
    try {
        const SharedLibrary missing("libdomvale-no-such-library.so.1", "the missing library");
        FAIL() << "a missing library opened";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("cannot load the missing library"),
                  std::string::npos)
            << error.what();
    }
    const SharedLibrary c("libc.so.6", "the C library");
    void (*function)() = nullptr;
    try {
        c.Find("domvale_no_such_function", function);
        FAIL() << "a missing function was found";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the C library has no domvale_no_such_function");
    }
    // A failed Find throws before it touches the caller's pointer, which therefore stays null.
    EXPECT_EQ(function, nullptr);
}

}  // namespace
