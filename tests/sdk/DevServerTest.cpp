// The dev server as the SDK's tests and a developer meet it: over HTTP on 127.0.0.1.

#include "tools/korvex-dev-server/DevServer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/http/HttpClient.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kToken = "dev-token";
// A complete batch with a single event, so each post that is accepted and stored adds one to
// Events().
const std::string kBatch =
    R"({"platform":"android","idfa":null,"idfv":null,"idfm":"m","attribution_uid":"",)"
    R"("app_version":"1","os_version":"14",)"
    R"("events":[{"event_name":"a","event_params":{"k":1},"event_time_ms":7}]})";

// Gives each test a server of its own on a database in a folder named after the process id. The
// client is separate, and Send joins the two by asking the server for its address on each call.
class DevServerTest : public testing::Test {
protected:
    DevServerTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("domvale-dev-server-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder);
        server = std::make_unique<KorvexDevServer::DevServer>(
            KorvexDevServer::Options{kToken, folder / "received.db", 0});
    }
    ~DevServerTest() override {
        // The order matters for the last step: the server keeps its database in the folder, so it
        // goes before the folder is deleted.
        http.reset();
        server.reset();
        std::filesystem::remove_all(folder);
    }

    // Blocks until the client is idle, for 20 seconds at most, so tests read as plain request and
    // reply. Without a response a default HttpResponse is returned, and an empty token sends no
    // Authorization header.
    platform::HttpResponse Send(const std::string& method, const std::string& path,
                                std::optional<std::string> body = std::nullopt,
                                const std::string& token = kToken) {
        std::vector<platform::HttpHeader> headers = {{"Content-Type", "application/json"}};
        if (!token.empty()) {
            headers.emplace_back("Authorization", "Bearer " + token);
        }
        const auto id = http->Start({method, server->BaseUrl() + path, headers, std::move(body)});
        EXPECT_TRUE(http->WaitUntilIdle(std::chrono::seconds(20)));
        return http->TakeResponse(id).value_or(platform::HttpResponse{});
    }

    std::filesystem::path folder;
    std::unique_ptr<KorvexDevServer::DevServer> server;
    std::unique_ptr<platform::HttpClient> http = std::make_unique<platform::HttpClient>();
};

TEST_F(DevServerTest, EveryServiceAndControlPathWantsTheBearerToken) {
    for (const auto& [method, path] :
         std::vector<std::pair<std::string, std::string>>{{"POST", "/collector/event"},
                                                          {"POST", "/collector/user-property"},
                                                          {"GET", "/dev/events"},
                                                          {"GET", "/dev/user-properties"},
                                                          {"GET", "/dev/requests"},
                                                          {"POST", "/dev/fail"},
                                                          {"POST", "/dev/reset"}}) {
        // An empty object is not a valid batch for the collector paths. Getting 401 and not 400
        // therefore shows that the token is checked before the body.
        const auto body = method == "POST" ? std::optional<std::string>("{}") : std::nullopt;
        EXPECT_EQ(Send(method, path, body, "").statusCode, 401) << path;
        EXPECT_EQ(Send(method, path, body, "wrong").statusCode, 401) << path;
    }
    // The geolocation path is the exception and answers without a token.
    EXPECT_EQ(Send("GET", "/geo", std::nullopt, "").statusCode, 200);
    EXPECT_TRUE(server->Events().empty());
}

TEST_F(DevServerTest, StoresBatchesAndListsThem) {
    ASSERT_EQ(Send("POST", "/collector/event", kBatch).statusCode, 200);
    ASSERT_EQ(Send("POST", "/collector/user-property",
                   R"({"platform":"android","idfa":null,"idfv":null,"idfm":"m",)"
                   R"("attribution_uid":"","user_properties":{"coins":5,"__geo_city__":null}})")
                  .statusCode,
              200);

    const Json events = Json::parse(Send("GET", "/dev/events").body);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_name"], "a");
    EXPECT_EQ(events[0]["event_params"], Json::parse(R"({"k":1})"));
    EXPECT_EQ(events[0]["event_time_ms"], 7);
    const Json properties = Json::parse(Send("GET", "/dev/user-properties").body);
    // The property with the null value is stored as well, so one post gives two rows.
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[0]["name"], "coins");
    EXPECT_EQ(properties[0]["value"], 5);
    const Json requests = Json::parse(Send("GET", "/dev/requests").body);
    // Only the two collector posts are listed, not the /dev reads made just before.
    ASSERT_EQ(requests.size(), 2u);
    // The body is kept as the exact text that was sent, while the header below is kept with a
    // placeholder for the token.
    EXPECT_EQ(requests[0]["body"], kBatch);
    EXPECT_EQ(requests[0]["headers"]["Authorization"], "Bearer [valid token]");
}

TEST_F(DevServerTest, BodiesOfTheWrongShapeAreRefusedAndNotStored) {
    // The last body has its platform and id fields in order and is refused for its event alone,
    // whose name is a number and whose other fields are absent.
    for (const std::string& body :
         {std::string("not json"), std::string("[]"), std::string(R"({"events":[]})"),
          std::string(R"({"platform":"a","idfa":null,"idfv":null,"idfm":"m",)"
                      R"("attribution_uid":"","events":[{"event_name":1}]})")}) {
        EXPECT_EQ(Send("POST", "/collector/event", body).statusCode, 400) << body;
    }
    EXPECT_TRUE(server->Events().empty());
}

TEST_F(DevServerTest, CanBeToldToFail) {
    ASSERT_EQ(Send("POST", "/dev/fail", R"({"status":500,"times":1})").statusCode, 200);
    EXPECT_EQ(Send("POST", "/collector/event", kBatch).statusCode, 500);
    // The order was for one request, so the same batch now gets through and is the first to be
    // stored.
    EXPECT_EQ(Send("POST", "/collector/event", kBatch).statusCode, 200) << "only once";

    // With a body but no status the reply is still a 200, which is how a test gets a success whose
    // text cannot be parsed.
    ASSERT_EQ(
        Send("POST", "/dev/fail", R"({"body":"not json","path":"/collector/event"})").statusCode,
        200);
    const auto plain = Send("POST", "/collector/event", kBatch);
    EXPECT_EQ(plain.statusCode, 200);
    EXPECT_EQ(plain.body, "not json");

    ASSERT_EQ(Send("POST", "/dev/fail", R"({"delay_ms":300})").statusCode, 200);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Send("POST", "/collector/event", kBatch).statusCode, 200);
    // The delay may run longer than ordered, so only the lower bound is checked. A delayed request
    // is otherwise handled and stored as usual.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));

    ASSERT_EQ(Send("POST", "/dev/fail", R"({"clear":true})").statusCode, 200);
    EXPECT_EQ(Send("POST", "/collector/event", kBatch).statusCode, 200);
    // Five batches were sent. The one answered with 500 and the one with the replaced body stored
    // nothing, which leaves the second, the delayed and the last.
    EXPECT_EQ(server->Events().size(), 3u) << "the failed requests stored nothing";
    // The control path checks the shape of its own orders too.
    EXPECT_EQ(Send("POST", "/dev/fail", R"({"status":"five hundred"})").statusCode, 400);
}

TEST_F(DevServerTest, WhatItReceivedSurvivesARestart) {
    ASSERT_EQ(Send("POST", "/collector/event", kBatch).statusCode, 200);
    http = std::make_unique<platform::HttpClient>();
    // The new server is constructed on the same database before the assignment destroys the old
    // one. Send asks for BaseUrl on each call, so the requests below reach the new server.
    server = std::make_unique<KorvexDevServer::DevServer>(
        KorvexDevServer::Options{kToken, folder / "received.db", 0});
    // Nothing was sent since the restart, so this event was read back from the database.
    EXPECT_EQ(server->Events().size(), 1u);
    ASSERT_EQ(Send("POST", "/dev/reset", "{}").statusCode, 200);
    EXPECT_TRUE(server->Events().empty());
}

}  // namespace
