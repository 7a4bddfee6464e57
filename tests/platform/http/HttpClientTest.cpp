#include "platform/http/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/platform/http/LoopbackServer.h"
#include "tests/platform/http/SilentPeer.h"

namespace {

using platform::HttpClient;
using platform::HttpClientOptions;
using platform::HttpRequest;
using platform::HttpResponse;
using testing::HasSubstr;
using testing_http::LoopbackServer;

// An upper bound, not a delay: the wait returns as soon as the client is idle, so a large value
// costs time only when a transfer hangs.
constexpr std::chrono::seconds kSettle{20};

// Runs one transfer from start to end: Start gives the id, WaitUntilIdle drives the client until
// nothing runs, and TakeResponse collects the result. If no response is there, the failure is
// recorded and a default HttpResponse is returned, so the caller's own checks go on without
// reading an empty optional.
HttpResponse Fetch(HttpClient& client, HttpRequest request) {
    const HttpClient::TransferId id = client.Start(std::move(request));
    EXPECT_TRUE(client.WaitUntilIdle(kSettle));
    auto response = client.TakeResponse(id);
    EXPECT_TRUE(response.has_value());
    return response.value_or(HttpResponse{});
}

TEST(HttpClient, SendsExactlyTheRequestItWasGiven) {
    LoopbackServer server;
    server.Server().Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
        reply.set_content("{\"got\":" + std::to_string(request.body.size()) + "}",
                          "application/json");
    });
    server.Start();
    HttpClient client;
    // The last two bytes are one letter in UTF-8, so the length is 5000 + 2 = 5002 bytes. The
    // echoed count below shows that bytes are counted, not characters.
    const std::string body = std::string(5000, 'x') + "\xc3\xbc";

    const HttpResponse response =
        Fetch(client, {"POST",
                       server.Url() + "/echo",
                       {{"Content-Type", "application/json"}, {"X-Trace", "a b"}},
                       body});

    EXPECT_FALSE(response.networkError);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "{\"got\":5002}");
    const auto seen = server.Seen();
    // An assertion that ends the test, because the lines below index the first element.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/echo");
    EXPECT_EQ(seen[0].body, body);
    EXPECT_EQ(seen[0].headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(seen[0].headers.find("X-Trace")->second, "a b");
    // libcurl can announce a large POST body with an "Expect: 100-continue" header and hold the
    // body back until the server agrees. The header must be absent here.
    EXPECT_EQ(seen[0].headers.count("Expect"), 0u) << "a large body is sent without waiting";
}

TEST(HttpClient, GetSendsNoBody) {
    LoopbackServer server;
    server.Server().Get("/thing", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("plain", "text/plain");
    });
    server.Start();
    HttpClient client;

    // The last empty braces make an optional without a value, which means no body. The query takes
    // no part in choosing the route "/thing", but it must still arrive in the recorded target.
    const HttpResponse response = Fetch(client, {"GET", server.Url() + "/thing?a=1", {}, {}});

    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "plain");
    ASSERT_EQ(server.Seen().size(), 1u);
    EXPECT_EQ(server.Seen()[0].target, "/thing?a=1");
    EXPECT_EQ(server.Seen()[0].body, "");
}

TEST(HttpClient, OnlyA2xxStatusSucceedsAndAnyOtherCarriesTheStatusTextAndKeepsTheBody) {
    struct Case {
        int status;
        std::string error;
    };
    const std::vector<Case> cases = {{200, ""},
                                     {204, ""},
                                     {301, "HTTP 301 Moved Permanently"},
                                     {302, "HTTP 302 Found"},
                                     {307, "HTTP 307 Temporary Redirect"},
                                     {308, "HTTP 308 Permanent Redirect"},
                                     {399, "HTTP 399 Internal Server Error"},
                                     {400, "HTTP 400 Bad Request"},
                                     {401, "HTTP 401 Unauthorized"},
                                     {404, "HTTP 404 Not Found"},
                                     {500, "HTTP 500 Internal Server Error"},
                                     {503, "HTTP 503 Service Unavailable"}};
    LoopbackServer server;
    server.Server().Get(
        R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& reply) {
            reply.status = std::stoi(request.matches[1]);
            // A 204 reply has no body: one sent anyway would be read on the
            // kept-alive connection as the start of the next reply.
            if (reply.status != 204) {
                reply.set_content("{\"detail\":\"from the body\"}", "application/json");
            }
        });
    server.Start();
    HttpClient client;

    for (const Case& c : cases) {
        const HttpResponse response =
            Fetch(client, {"GET", server.Url() + "/status/" + std::to_string(c.status), {}, {}});
        EXPECT_FALSE(response.networkError) << c.status;
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.error, c.error);
        EXPECT_EQ(response.Failed(), c.status < 200 || c.status >= 300);
        EXPECT_EQ(response.body, c.status == 204 ? "" : "{\"detail\":\"from the body\"}");
    }
}

// Finds a port that refuses connections: the socket is bound with port 0, so the kernel picks a
// free one, getsockname reads it back, and the socket is closed without ever listening.
int UnusedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(s, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

TEST(HttpClient, NetworkFailuresCarryLibcurlsErrorText) {
    struct Case {
        std::string url;
        std::string expected;
    };
    // The failures arise at different stages: a refused connection, and a scheme that is turned
    // down although libcurl itself knows how to read file URLs. Only a fragment of each text is
    // matched, since the rest can hold details such as the port.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:" + std::to_string(UnusedPort()) + "/", "Failed to connect"},
        {"file:///etc/hostname", "Protocol"},
        {"", "URL"},
    };
    HttpClient client;
    for (const Case& c : cases) {
        const HttpResponse response = Fetch(client, {"GET", c.url, {}, {}});
        EXPECT_TRUE(response.networkError) << c.url;
        EXPECT_TRUE(response.Failed());
        // No HTTP status line was received, so the code stays 0, and the error text alone tells
        // what happened.
        EXPECT_EQ(response.statusCode, 0);
        EXPECT_THAT(response.error, HasSubstr(c.expected)) << c.url;
    }
}

TEST(HttpClient, APeerThatNeverAnswersEndsInATimeOut) {
    testing_http::SilentPeer peer;
    // Both limits lie far below kSettle, so it is the client that ends the transfer and not the
    // wait in Fetch that gives up.
    HttpClient client(
        HttpClientOptions{std::chrono::milliseconds(2000), std::chrono::milliseconds(300)});

    const HttpResponse response = Fetch(client, {"GET", peer.Url(), {}, {}});

    EXPECT_TRUE(response.networkError);
    EXPECT_THAT(response.error, HasSubstr("timed out"));
}

TEST(HttpClient, CancelledTransfersAreGone) {
    testing_http::SilentPeer peer;
    HttpClient client;
    // The peer never replies, so the transfer cannot finish by itself between the checks. Any
    // change in the running count comes from Cancel.
    const HttpClient::TransferId id = client.Start({"GET", peer.Url(), {}, {}});
    client.Poll();
    EXPECT_EQ(client.RunningTransfers(), 1u);
    EXPECT_FALSE(client.TakeResponse(id).has_value()) << "still running";

    client.Cancel(id);

    EXPECT_EQ(client.RunningTransfers(), 0u);
    // A wait of zero leaves no time for a transfer to wind down, so it succeeds only if Cancel has
    // already removed it.
    EXPECT_TRUE(client.WaitUntilIdle(std::chrono::milliseconds(0)));
    EXPECT_FALSE(client.TakeResponse(id).has_value());
}

TEST(HttpClient, AResponseIsHandedOutOnce) {
    LoopbackServer server;
    server.Server().Get("/", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("{}", "application/json");
    });
    server.Start();
    HttpClient client;
    const HttpClient::TransferId id = client.Start({"GET", server.Url() + "/", {}, {}});
    ASSERT_TRUE(client.WaitUntilIdle(kSettle));

    EXPECT_TRUE(client.TakeResponse(id).has_value());
    // The first call took the response out of the client, so the same id now yields nothing, just
    // as an unknown or cancelled one would.
    EXPECT_FALSE(client.TakeResponse(id).has_value());
}

// Replies of a known length and chunked ones (no length up front) alike: the body is
// taken up to the cap, and a longer one fails the transfer with an error that says why.
TEST(HttpClient, AReplyBodyOverTheCapFailsTheTransfer) {
    // 64 * 1024 is 65536, the number that the error text below must name.
    constexpr std::size_t kCap = 64 * 1024;
    LoopbackServer server;
    // Builds a handler that sends the given number of bytes. Both values are captured by copy
    // because the handler runs later on the server's thread, after this call has returned.
    const auto reply = [](std::size_t bytes, bool chunked) {
        return [bytes, chunked](const httplib::Request&, httplib::Response& response) {
            if (!chunked) {
                response.set_content(std::string(bytes, 'x'), "text/plain");
                return;
            }
            // The library calls the provider again and again until done() is called. The counter
            // lives in the lambda and starts at 0 for each request. At the cap, 65536 bytes go out
            // as 16 pieces of 4096.
            response.set_chunked_content_provider(
                "text/plain",
                [bytes, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                    if (sent >= bytes) {
                        sink.done();
                        return true;
                    }
                    const std::string chunk(std::min<std::size_t>(4096, bytes - sent), 'x');
                    sent += chunk.size();
                    return sink.write(chunk.data(), chunk.size());
                });
        };
    };
    server.Server().Get("/at-cap", reply(kCap, false));
    // One byte past the cap, against exactly the cap above, pins the limit as inclusive.
    server.Server().Get("/over-cap", reply(kCap + 1, false));
    server.Server().Get("/chunked-at-cap", reply(kCap, true));
    server.Server().Get("/chunked-over-cap", reply(4 * kCap, true));
    server.Start();
    HttpClientOptions options;
    options.maxReplyBytes = kCap;
    HttpClient client(options);

    for (const std::string path : {"/at-cap", "/chunked-at-cap"}) {
        const HttpResponse response = Fetch(client, {"GET", server.Url() + path, {}, {}});
        EXPECT_EQ(response.statusCode, 200) << path;
        EXPECT_EQ(response.body.size(), kCap) << path;
    }
    for (const std::string path : {"/over-cap", "/chunked-over-cap"}) {
        const HttpResponse response = Fetch(client, {"GET", server.Url() + path, {}, {}});
        EXPECT_TRUE(response.networkError) << path;
        EXPECT_EQ(response.error, "Reply body is larger than the limit of 65536 bytes") << path;
        // The part that arrived before the cap was passed is not handed out, so a caller cannot
        // mistake it for a whole body.
        EXPECT_TRUE(response.body.empty()) << path;
    }
}

// A TLS server with a certificate no authority signed: the client must refuse it.
TEST(HttpClient, RefusesATlsPeerWhoseCertificateItCannotVerify) {
    // The process id in the name keeps test runs that share the temporary directory from
    // overwriting each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("domvale-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto cert = (dir / "cert.pem").string();
    const auto key = (dir / "key.pem").string();
    // The certificate is signed with its own key. The -nodes option leaves that key without a
    // passphrase, so the server can load it unattended.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "
        "/CN=127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The SSL server reads both files while it is constructed, so they must have been written by
    // now.
    LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    server.Server().Get("/", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("{}", "application/json");
    });
    server.Start();
    HttpClient client;

    const HttpResponse response = Fetch(client, {"GET", server.Url("https") + "/", {}, {}});

    EXPECT_TRUE(response.networkError);
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    EXPECT_TRUE(server.Seen().empty()) << "no request reaches an unverified peer";
    std::filesystem::remove_all(dir);
}

}  // namespace
