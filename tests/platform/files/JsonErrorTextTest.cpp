#include "platform/files/JsonErrorText.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

using Json = nlohmann::json;

// What the error says when `fail` throws it.
std::string TextOf(const std::function<void()>& fail) {
    try {
        fail();
    } catch (const std::exception& error) {
        return JsonErrorText(error);
    }
    return "(nothing thrown)";
}

TEST(JsonErrorTextTest, SaysWhatIsWrongWithoutQuotingTheText) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        const char* says;
    };
    for (const Case& c : {
             Case{"not JSON",
                  [] { [[maybe_unused]] const Json parsed = Json::parse("\"17SECRET"); },
                  "not valid JSON at byte 10"},
             Case{"number too large",
                  [] { [[maybe_unused]] const Json parsed = Json::parse("[1e400]"); },
                  "a number too large to be read"},
             // Rethrown as the library's base exception, as a SAX reader does.
             Case{"parse error as its base",
                  [] {
                      try {
                          [[maybe_unused]] const Json parsed = Json::parse("{SECRET");
                      } catch (const Json::exception& error) {
                          throw nlohmann::detail::exception(error);
                      }
                  },
                  "not valid JSON"},
             Case{"text that is not UTF-8", [] { static_cast<void>(Json("SECRET\xff").dump()); },
                  "text that is not valid UTF-8"},
             Case{"wrong kind", [] { static_cast<void>(Json("SECRET").get<int>()); },
                  "type must be number, but is string"},
             Case{"not the JSON library's", [] { throw std::runtime_error("plain words"); },
                  "plain words"},
         }) {
        EXPECT_EQ(TextOf(c.fail), c.says) << c.name;
    }
}

}  // namespace
}  // namespace platform
