#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/http/HttpClient.h"

namespace {

bool LibcurlMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("libcurl") != std::string::npos) return true;
    }
    return false;
}

// A run that talks to no server never loads libcurl; the first transfer does. Checked in a
// process of its own (the death test runs it afresh), so that no other test's transfer has
// loaded the library before.
TEST(HttpClientLoading, LibcurlIsLoadedByTheFirstTransferOnly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int code = 0;
            {
                platform::HttpClient idle;
                idle.Poll();
                idle.WaitUntilIdle(std::chrono::milliseconds(1));
                if (LibcurlMapped()) code |= 1;
            }
            if (LibcurlMapped()) code |= 2;
            platform::HttpClient client;
            // Nothing listens on port 1 of the loopback: refused at once.
            const auto id = client.Start({"GET", "http://127.0.0.1:1/", {}, std::nullopt});
            client.WaitUntilIdle(std::chrono::seconds(10));
            if (!LibcurlMapped()) code |= 4;
            const auto response = client.TakeResponse(id);
            if (!response.has_value() || !response->networkError) code |= 8;
            std::exit(code);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
