#include "sdk/core/Utils/JsonWebRequestWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/core/KorvexError.h"
#include "tests/platform/http/LoopbackServer.h"
#include "tests/sdk/SdkEnvironment.h"

namespace {

using KorvexSdk::Core::Json;
using KorvexSdk::Core::KorvexError;
using KorvexSdk::Core::Utils::JsonWebRequestWrapper;
using testing::HasSubstr;

// A peer whose reply the test chooses per path.
class WrapperTest : public testing::Test {
protected:
    // The handlers read status and body when a request arrives, not here, so a test may change
    // them after the set-up. The "/api" in the base URL lets the tests see that the path is
    // appended to it.
    void SetUp() override {
        server.Server().Get(".*", [this](const httplib::Request& request, httplib::Response& r) {
            Reply(request, r);
        });
        server.Server().Post(".*", [this](const httplib::Request& request, httplib::Response& r) {
            Reply(request, r);
        });
        server.Start();
        wrapper.SetBaseUrl(server.Url() + "/api");
    }

    void Reply(const httplib::Request&, httplib::Response& r) {
        r.status = status;
        r.set_content(body, "application/json");
    }

    // Steps until the task ends and returns the text of its KorvexError. Without such an error it
    // returns a marker text that matches no expected message, so the caller's comparison fails
    // too.
    std::string Failure(KorvexSdk::Core::Task<Json>& task) {
        env.RunUntil([&] { return task.IsDone(); });
        EXPECT_TRUE(task.IsFailed());
        try {
            task.Result();
        } catch (const KorvexError& error) {
            return error.what();
        }
        return "(no KorvexError)";
    }

    testing_http::LoopbackServer server;  // outlives the environment's HTTP client
    sdk_test::SdkEnvironment env;
    JsonWebRequestWrapper wrapper;
    int status = 200;
    std::string body = R"({"ok":true})";
};

TEST_F(WrapperTest, GetRequestsTheBaseUrlAndPathWithExactlyItsHeaders) {
    wrapper.AddHeader("Authorization", "Bearer abc");
    auto task = wrapper.Get("/config");
    const Json reply = env.Await(task);

    EXPECT_EQ(reply, Json::parse(R"({"ok":true})"));
    const auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/api/config");
    EXPECT_EQ(seen[0].headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(seen[0].headers.find("Accept")->second, "application/json");
    EXPECT_EQ(seen[0].headers.find("Authorization")->second, "Bearer abc");
    // Checks the other direction: no header beyond those listed may arrive. The last four names
    // are entries that httplib's server adds to a received request by itself.
    for (const auto& [name, value] : seen[0].headers) {
        EXPECT_THAT(
            (std::vector<std::string>{"Content-Type", "Accept", "Authorization", "Host",
                                      "REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}),
            testing::Contains(name));
    }
}

TEST_F(WrapperTest, QueryParametersArePercentEncodedInTheirOrder) {
    // The names are deliberately not in alphabetical order, to show that insertion order is kept.
    // The two UTF-8 bytes C3 BC are escaped one by one, as %C3%BC.
    Json query = Json::object();
    query["z key"] = "a&b=c";
    query["level"] = 3;
    query["name"] = "J\xc3\xbcrgen/#1";
    auto task = wrapper.Get("/find", query);
    env.Await(task);

    ASSERT_EQ(server.Seen().size(), 1u);
    EXPECT_EQ(server.Seen()[0].target,
              "/api/find?z%20key=a%26b%3Dc&level=3&name=J%C3%BCrgen%2F%231");
}

// Only 2xx succeeds: a redirect is not followed and fails like any refusal, whatever the body.
TEST_F(WrapperTest, AStatusOtherThan2xxFailsWithTheStatusTextWhateverTheBody) {
    struct Case {
        int status;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{{301, "HTTP 301 Moved Permanently"},
                                           {307, "HTTP 307 Temporary Redirect"},
                                           {404, "HTTP 404 Not Found"},
                                           {503, "HTTP 503 Service Unavailable"}}) {
        status = c.status;
        body = R"({"message":"the body says something else"})";
        for (const bool post : {false, true}) {
            auto task = post ? wrapper.Post("/config", Json::object()) : wrapper.Get("/config");
            EXPECT_EQ(Failure(task), c.error) << c.status << (post ? " POST" : " GET");
        }
    }
    EXPECT_EQ(server.Seen().size(), 8u) << "one request each, no redirect followed";
}

TEST_F(WrapperTest, WithoutABaseUrlNothingIsSentAndTheRequestFails) {
    JsonWebRequestWrapper unset;
    auto get = unset.Get("/config");
    auto post = unset.Post("/collector/event", Json::object());
    EXPECT_THAT(Failure(get), HasSubstr("address is not set"));
    EXPECT_THAT(Failure(post), HasSubstr("address is not set"));
    EXPECT_TRUE(server.Seen().empty());
}

TEST_F(WrapperTest, RepliesThatAreNotAJsonObjectFail) {
    struct Case {
        bool post;
        std::string reply;
    };
    // "[1,2]" and "\"text\"" are valid JSON but no objects, so parsing alone is not enough. The
    // empty reply stands here for GET only, because a POST takes it as an empty object.
    for (const Case& c : std::vector<Case>{{true, "plain text"},
                                           {true, "[1,2]"},
                                           {false, "plain text"},
                                           {false, ""},
                                           {false, "\"text\""}}) {
        body = c.reply;
        auto task = c.post ? wrapper.Post("/x", Json::object()) : wrapper.Get("/x");
        EXPECT_THAT(Failure(task), HasSubstr("Reply is not")) << c.reply;
    }
}

TEST_F(WrapperTest, PostSendsCompactJsonAndAnEmptyReplyIsAnEmptyObject) {
    body = "";
    Json data = Json::object();
    data["b"] = 1;
    data["a"] = Json::array({true, nullptr, "\xc3\xa9"});
    auto task = wrapper.Post("/collect", data);
    EXPECT_EQ(env.Await(task), Json::object());

    ASSERT_EQ(server.Seen().size(), 1u);
    EXPECT_EQ(server.Seen()[0].method, "POST");
    EXPECT_EQ(server.Seen()[0].body, "{\"b\":1,\"a\":[true,null,\"\xc3\xa9\"]}");
}

TEST_F(WrapperTest, AResponseIsNoticedAtTheNext100MsPoll) {
    const int64_t start = env.NowMs();
    auto task = wrapper.Get("/config");
    // The reply is let in before time moves, so the 100 ms measured below come from the poll
    // interval and not from the network.
    env.Settle();
    env.Step(99);
    EXPECT_FALSE(task.IsDone());
    env.Step(1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(env.NowMs() - start, 100);
}

TEST(JsonWebRequestWrapper, AHeaderCanBeAddedOnce) {
    JsonWebRequestWrapper wrapper;
    wrapper.AddHeader("X-One", "1");
    EXPECT_THROW(wrapper.AddHeader("X-One", "2"), std::logic_error);
    EXPECT_THROW(wrapper.AddHeader("Accept", "text/plain"), std::logic_error);
    // Content-Type and Accept are there from the start, and X-One makes three; a refused header
    // leaves the count unchanged.
    EXPECT_EQ(wrapper.Headers().size(), 3u);
}

}  // namespace
