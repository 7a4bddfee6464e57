// The dev server's experiments service over HTTP on 127.0.0.1: the configuration document it
// serves and how it is changed, the reports of new assignments, the token check and failures.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/http/HttpClient.h"
#include "tools/korvex-dev-server/DevServer.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kToken = "dev-token";
constexpr const char* kConfigPath = "/api/v1.0/config";
constexpr const char* kVariantPath = "/api/v1.0/experiment-variant";

// The tests compare served bodies with this text character by character, not as parsed JSON.
const std::string kFirstDocument =
    R"({"remote_config":{"parameters":[{"id":1,"key":"interCooldown","value":30,)"
    R"("description":null,"conditions":[]}],"conditions":[]},"experiments":[]})";
// Changes the value from 30 to 45 and adds experiment 3 with variant 7, the pair that kReport
// names first.
const std::string kSecondDocument =
    R"({"remote_config":{"parameters":[{"id":1,"key":"interCooldown","value":45,)"
    R"("description":"seconds between interstitials","conditions":[]}],"conditions":[]},)"
    R"("experiments":[{"id":3,"name":"cooldown","description":"","status":"running",)"
    R"("new_users_only":false,"percentage":100,"variants":[{"id":7,"name":"short",)"
    R"("percentage":null,"parameters":[{"key":"interCooldown","value":20,)"
    R"("use_default_value":false}]}],"segments":[],"performed_events":[]}]})";
// Holds two assignments, so one accepted report adds two entries to ExperimentVariants().
const std::string kReport =
    R"({"idfa":null,"idfv":"v-1","idfm":"m-1",)"
    R"("variants":[{"experiment_id":3,"variant_id":7},{"experiment_id":5,"variant_id":1}]})";
const std::string kEventBatch =
    R"({"platform":"android","idfa":null,"idfv":null,"idfm":"m","attribution_uid":"",)"
    R"("events":[{"event_name":"a","event_params":null,"event_time_ms":7}]})";

// Gives each test a running server with its own folder, document file and database, and a client
// to talk to it. The process id in the folder name keeps test processes that run at the same time
// apart.
class DevServerExperimentsTest : public testing::Test {
protected:
    DevServerExperimentsTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("domvale-dev-server-experiments-" + std::to_string(getpid()))) {
        // A run that ended early may have left a folder with the same name, and its old database
        // would add to the counts checked here.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The file must be there before the server starts, since a start with a missing document
        // throws.
        WriteDocument(kFirstDocument);
        StartServer(DocumentFile());
    }
    ~DevServerExperimentsTest() override {
        http.reset();
        // The server must be gone before the folder is deleted, because its database lies in
        // there.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path DocumentFile() const { return folder / "config.json"; }
    void WriteDocument(const std::string& text) const {
        std::ofstream(DocumentFile(), std::ios::binary | std::ios::trunc) << text;
    }
    // Also used to restart. The new server is constructed before the assignment destroys the old
    // one, so both exist for a moment on the same database file; tests that prepare files for the
    // start by hand reset the server first. If the constructor throws, the assignment does not
    // happen and server keeps what it held.
    void StartServer(const std::filesystem::path& document) {
        http = std::make_unique<platform::HttpClient>();
        server = std::make_unique<KorvexDevServer::DevServer>(
            KorvexDevServer::Options{kToken, folder / "received.db", 0, document});
    }

    // Sends one request and blocks until the client is idle, for 20 seconds at most. If there is
    // no response to take, a default HttpResponse is returned, so callers can read its fields in
    // any case. An empty token leaves the Authorization header out altogether.
    platform::HttpResponse Send(const std::string& method, const std::string& path,
                                std::optional<std::string> body = std::nullopt,
                                const std::string& token = kToken) {
        std::vector<platform::HttpHeader> headers = {{"Content-Type", "application/json"},
                                                     {"Accept", "application/json"}};
        if (!token.empty()) {
            headers.emplace_back("Authorization", "Bearer " + token);
        }
        const auto id = http->Start({method, server->BaseUrl() + path, headers, std::move(body)});
        EXPECT_TRUE(http->WaitUntilIdle(std::chrono::seconds(20)));
        return http->TakeResponse(id).value_or(platform::HttpResponse{});
    }
    // The body is parsed whatever the status was; a body that is no JSON throws and so fails the
    // test.
    Json List(const std::string& path) { return Json::parse(Send("GET", path).body); }

    std::filesystem::path folder;
    std::unique_ptr<platform::HttpClient> http;
    std::unique_ptr<KorvexDevServer::DevServer> server;
};

TEST_F(DevServerExperimentsTest, ServesTheFileAndReadsItAgainWhenItChanges) {
    const auto first = Send("GET", kConfigPath);
    EXPECT_EQ(first.statusCode, 200);
    EXPECT_EQ(first.body, kFirstDocument);

    WriteDocument(kSecondDocument);
    // The server was neither restarted nor told about the change, so the fetch itself has to bring
    // up the new text.
    EXPECT_EQ(Send("GET", kConfigPath).body, kSecondDocument);

    WriteDocument(R"({"remote_config":)");  // half written: the last good one stays
    EXPECT_EQ(Send("GET", kConfigPath).body, kSecondDocument);
    // A file that has gone is treated like a damaged one: the last good document is still served.
    std::filesystem::remove(DocumentFile());
    EXPECT_EQ(Send("GET", kConfigPath).body, kSecondDocument);

    WriteDocument(kFirstDocument);
    EXPECT_EQ(Send("GET", kConfigPath).body, kFirstDocument);
}

TEST_F(DevServerExperimentsTest, APostedDocumentIsServedUntilTheFileChanges) {
    ASSERT_EQ(Send("POST", "/dev/config", kSecondDocument).statusCode, 200);
    // The posted text comes back unchanged both on the path the SDK fetches and on the control
    // path.
    EXPECT_EQ(Send("GET", kConfigPath).body, kSecondDocument);
    EXPECT_EQ(Send("GET", "/dev/config").body, kSecondDocument);

    // Documents the SDK must refuse can be served too, as long as they are JSON objects.
    const std::string damaged = R"({"experiments":null})";
    ASSERT_EQ(Send("POST", "/dev/config", damaged).statusCode, 200);
    EXPECT_EQ(Send("GET", kConfigPath).body, damaged);
    for (const std::string& refused : {std::string("not json"), std::string("[]"), std::string()}) {
        EXPECT_EQ(Send("POST", "/dev/config", refused).statusCode, 400) << refused;
    }
    // The refused posts did not replace the document posted before them.
    EXPECT_EQ(Send("GET", kConfigPath).body, damaged);

    // The extra space keeps the JSON valid but makes the text differ from the one posted earlier,
    // so the reply can only come from the file.
    WriteDocument(kSecondDocument + " ");  // a change, whatever was posted since
    EXPECT_EQ(Send("GET", kConfigPath).body, kSecondDocument + " ");
}

TEST_F(DevServerExperimentsTest, WithoutAFileTheDocumentHoldsNothing) {
    // An empty path starts the server without a document file.
    StartServer({});
    const auto reply = Send("GET", kConfigPath);
    EXPECT_EQ(reply.statusCode, 200);
    // Compared as parsed JSON, so spacing and the order of keys do not matter.
    EXPECT_EQ(Json::parse(reply.body),
              Json::parse(R"({"remote_config":{"parameters":[],"conditions":[]},)"
                          R"("experiments":[]})"));
}

TEST_F(DevServerExperimentsTest, AFileThatIsNoJsonObjectStopsTheStart) {
    // With the old server gone, nothing else is serving the document while the starts below fail.
    server.reset();
    for (const std::string& text : {std::string("not json"), std::string("[1]"), std::string()}) {
        WriteDocument(text);
        EXPECT_THROW(StartServer(DocumentFile()), std::runtime_error) << text;
    }
    EXPECT_THROW(StartServer(folder / "missing.json"), std::runtime_error);
}

TEST_F(DevServerExperimentsTest, EveryExperimentsPathWantsTheBearerToken) {
    for (const auto& [method, path] :
         std::vector<std::pair<std::string, std::string>>{{"GET", kConfigPath},
                                                          {"POST", kVariantPath},
                                                          {"GET", "/dev/config-requests"},
                                                          {"GET", "/dev/experiment-variants"},
                                                          {"GET", "/dev/config"},
                                                          {"POST", "/dev/config"}}) {
        // The report has the right shape for the variant path and is a JSON object, which is all
        // /dev/config asks for. With a valid token both posts would take effect, so the checks
        // after the loop prove that the token alone stopped them.
        const auto body = method == "POST" ? std::optional<std::string>(kReport) : std::nullopt;
        for (const std::string& token : {std::string(), std::string("wrong")}) {
            const auto reply = Send(method, path, body, token);
            EXPECT_EQ(reply.statusCode, 401) << path << " with \"" << token << "\"";
            // The parameter's key stands in the served document, so finding it would mean that a
            // refusal gives the document away.
            EXPECT_EQ(reply.body.find("interCooldown"), std::string::npos) << path;
        }
    }
    EXPECT_TRUE(server->ExperimentVariants().empty());
    EXPECT_EQ(server->ConfigDocumentText(), kFirstDocument) << "nothing posted without token";
    const auto fetches = server->ConfigRequests();
    // Six paths with two tokens make twelve requests, but only the two GETs of kConfigPath are
    // listed as config requests. The first came without a token, the second with the wrong one.
    ASSERT_EQ(fetches.size(), 2u);
    EXPECT_EQ(fetches[0].status, 401);
    EXPECT_FALSE(fetches[0].headers.contains("Authorization"));
    // The list shows a placeholder, so the token that was sent cannot be read from it.
    EXPECT_EQ(fetches[1].headers["Authorization"], "[wrong token]");
}

TEST_F(DevServerExperimentsTest, ConfigRequestsAreListedWithTheirQueryAndHeaders) {
    ASSERT_EQ(Send("GET", kConfigPath).statusCode, 200);
    ASSERT_EQ(Send("GET", std::string(kConfigPath) + "?a=1&b=x&a=2").statusCode, 200);
    ASSERT_EQ(Send("POST", "/collector/event", kEventBatch).statusCode, 200);
    // The dots of the version are no wildcards.
    EXPECT_EQ(Send("GET", "/api/v1x0/config").statusCode, 404);

    const Json fetches = List("/dev/config-requests");
    // The collector post and the path that got 404 are not config requests and do not appear.
    ASSERT_EQ(fetches.size(), 2u);
    EXPECT_EQ(fetches[0]["method"], "GET");
    EXPECT_EQ(fetches[0]["path"], kConfigPath);
    EXPECT_EQ(fetches[0]["status"], 200);
    EXPECT_EQ(fetches[0]["query"], Json::object());
    EXPECT_EQ(fetches[0]["headers"]["Accept"], "application/json");
    EXPECT_EQ(fetches[0]["headers"]["Authorization"], "Bearer [valid token]");
    // A name given once maps to a string and a repeated one to an array in the order of the query:
    // a=1&b=x&a=2 gives a as ["1","2"] and b as "x".
    EXPECT_EQ(fetches[1]["query"], Json::parse(R"({"a":["1","2"],"b":"x"})"));
    // Two fetches and one collector post make three. The 404 and the calls to /dev paths are not
    // counted.
    EXPECT_EQ(List("/dev/requests").size(), 3u) << "the general log holds every service request";
}

TEST_F(DevServerExperimentsTest, ReportsAreStoredListedAndKeptAcrossARestart) {
    const auto reply = Send("POST", kVariantPath, kReport);
    ASSERT_EQ(reply.statusCode, 200);
    EXPECT_EQ(reply.body, "{}");

    const Json requests = List("/dev/requests");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["body"], kReport);
    const Json variants = List("/dev/experiment-variants");
    ASSERT_EQ(variants.size(), 2u);
    // Each entry of the report becomes a row of its own, which repeats the ids of the report and
    // points to the request that brought it.
    for (const Json& variant : variants) {
        EXPECT_EQ(variant["request_id"], requests[0]["id"]);
        EXPECT_TRUE(variant["idfa"].is_null());
        EXPECT_EQ(variant["idfv"], "v-1");
        EXPECT_EQ(variant["idfm"], "m-1");
    }
    EXPECT_EQ(variants[0]["experiment_id"], 3);
    EXPECT_EQ(variants[0]["variant_id"], 7);
    EXPECT_EQ(variants[1]["experiment_id"], 5);
    EXPECT_EQ(variants[1]["variant_id"], 1);

    // The new server opens the same received.db, so the two rows it lists were read back from
    // disk.
    StartServer(DocumentFile());
    EXPECT_EQ(server->ExperimentVariants().size(), 2u);
    ASSERT_EQ(Send("POST", "/dev/reset", "{}").statusCode, 200);
    EXPECT_TRUE(server->ExperimentVariants().empty());
}

// Builds a database by hand whose requests table has no column for the query and holds one row,
// then starts the server on it.
TEST_F(DevServerExperimentsTest, AFileFromBeforeQueriesWereKeptIsCarriedOn) {
    server.reset();
    const auto database = folder / "received.db";
    // The fixture's server has already made a database here. It has to be closed and its file
    // removed first, or CREATE TABLE could meet a table of that name.
    std::filesystem::remove(database);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE requests(id INTEGER PRIMARY KEY, received_at_ms INTEGER, "
                           "method TEXT, path TEXT, status INTEGER, headers TEXT, body TEXT); "
                           "INSERT INTO requests VALUES(1, 5, 'POST', '/collector/event', 200, "
                           "'{}', 'old');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    StartServer(DocumentFile());
    ASSERT_EQ(Send("GET", std::string(kConfigPath) + "?n=1").statusCode, 200);
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "old");
    // Nothing was stored about the old row's query, so it reads as an empty object, while the new
    // request in the same table keeps its own.
    EXPECT_EQ(requests[0].query, nlohmann::ordered_json::object());
    EXPECT_EQ(requests[1].query, nlohmann::ordered_json::parse(R"({"n":"1"})"));
}

TEST_F(DevServerExperimentsTest, ReportsOfTheWrongShapeAreRefusedAndNotStored) {
    // In turn: no JSON, no object, no variants, a number as idfa, an object as variants, an entry
    // without variant_id, a string as experiment_id and a fraction as variant_id. In the last body
    // the first entry is valid, so storing nothing shows that a report is taken whole or not at
    // all.
    for (const std::string& body : {
             std::string("not json"),
             std::string("[]"),
             std::string(R"({"idfa":null,"idfv":null,"idfm":"m"})"),
             std::string(R"({"idfa":1,"idfv":null,"idfm":"m","variants":[]})"),
             std::string(R"({"idfa":null,"idfv":null,"idfm":"m","variants":{}})"),
             std::string(
                 R"({"idfa":null,"idfv":null,"idfm":"m","variants":[{"experiment_id":3}]})"),
             std::string(R"({"idfa":null,"idfv":null,"idfm":"m",)"
                         R"("variants":[{"experiment_id":"3","variant_id":7}]})"),
             std::string(R"({"idfa":null,"idfv":null,"idfm":"m",)"
                         R"("variants":[{"experiment_id":3,"variant_id":7},)"
                         R"({"experiment_id":4,"variant_id":1.5}]})"),
         }) {
        EXPECT_EQ(Send("POST", kVariantPath, body).statusCode, 400) << body;
    }
    EXPECT_TRUE(server->ExperimentVariants().empty());
    // Whatever the request log holds of these posts must carry the status they were answered with.
    for (const auto& request : server->Requests()) {
        EXPECT_EQ(request.status, 400) << request.body;
    }
}

// A failure order and the status that the config, report and collector endpoints must answer while
// it is in force.
struct FailureCase {
    std::string failure;  // as POST /dev/fail takes it
    int configStatus;
    int reportStatus;
    int collectorStatus;
};

TEST_F(DevServerExperimentsTest, FailsPerEndpointPerServiceOrEverywhere) {
    // The path matches by whole segments from the start: "/api/v1.0" covers both experiments
    // endpoints, while "/api/v1" covers neither of them. An order without a path hits all three
    // endpoints.
    for (const FailureCase& c : std::vector<FailureCase>{
             {R"({"status":503,"path":"/api/v1.0"})", 503, 503, 200},
             {R"({"status":500,"path":"/api/v1.0/config"})", 500, 200, 200},
             {R"({"status":502,"path":"/api/v1.0/experiment-variant"})", 200, 502, 200},
             {R"({"status":500,"path":"/api/v1"})", 200, 200, 200},
             {R"({"status":500,"path":"/collector"})", 200, 200, 500},
             {R"({"status":500})", 500, 500, 500},
         }) {
        ASSERT_EQ(Send("POST", "/dev/fail", c.failure).statusCode, 200) << c.failure;
        EXPECT_EQ(Send("GET", kConfigPath).statusCode, c.configStatus) << c.failure;
        EXPECT_EQ(Send("POST", kVariantPath, kReport).statusCode, c.reportStatus) << c.failure;
        EXPECT_EQ(Send("POST", "/collector/event", kEventBatch).statusCode, c.collectorStatus)
            << c.failure;
        // An accepted kReport stores its two variants; one that was answered with a failure stores
        // none.
        const size_t reportsTaken = c.reportStatus == 200 ? 2u : 0u;
        EXPECT_EQ(server->ExperimentVariants().size(), reportsTaken) << c.failure;
        // Without this the two variants taken in the second case would still be there in the
        // third, which expects none.
        server->Reset();
    }
}

TEST_F(DevServerExperimentsTest, ServesTextThatIsNoJsonOrAnswersLateWhenToldTo) {
    // Only a body is ordered, so the status stays 200. The order is used up by the first matching
    // request.
    ASSERT_EQ(
        Send("POST", "/dev/fail", R"({"body":"<html>","path":"/api/v1.0","times":1})").statusCode,
        200);
    const auto plain = Send("GET", kConfigPath);
    EXPECT_EQ(plain.statusCode, 200);
    EXPECT_EQ(plain.body, "<html>");
    EXPECT_EQ(Send("GET", kConfigPath).body, kFirstDocument) << "only once";

    ASSERT_EQ(Send("POST", "/dev/fail", R"({"delay_ms":300,"path":"/api/v1.0"})").statusCode, 200);
    const auto start = std::chrono::steady_clock::now();
    const auto late = Send("GET", kConfigPath);
    // Only the lower bound is checked, since a busy machine may answer later than ordered but must
    // not answer earlier.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(late.body, kFirstDocument);

    // An order without "times" applies to one request after another, so the delay has to be
    // cleared.
    ASSERT_EQ(Send("POST", "/dev/fail", R"({"clear":true})").statusCode, 200);
    EXPECT_EQ(Send("GET", kConfigPath).statusCode, 200);
    const auto fetches = server->ConfigRequests();
    // The fetches were the one with the replaced body, the one after it, the late one and the one
    // after clearing. The posts to /dev/fail are not listed.
    ASSERT_EQ(fetches.size(), 4u);
    EXPECT_EQ(fetches[0].status, 200) << "a failed request is listed with what it got";
}

}  // namespace
