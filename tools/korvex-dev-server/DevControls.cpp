// The /dev endpoints: what the server received and serves, and the controls tests use.

#include <httplib.h>

#include "tools/korvex-dev-server/DevServer.h"
#include "tools/korvex-dev-server/Replies.h"

namespace KorvexDevServer {
namespace {

using Json = nlohmann::ordered_json;

// Shared by the two request listings. The list starts as an explicit array so that no requests
// gives [] and not null, and the members keep the order written here.
Json RequestsJson(const std::vector<ReceivedRequest>& requests) {
    Json list = Json::array();
    for (const ReceivedRequest& request : requests) {
        list.push_back({{"id", request.id},
                        {"received_at_ms", request.receivedAtMs},
                        {"method", request.method},
                        {"path", request.path},
                        {"query", request.query},
                        {"status", request.status},
                        {"headers", request.headers},
                        {"body", request.body}});
    }
    return list;
}

}  // namespace

void DevServer::RegisterDevControls() {
    // Wraps a handler in the checks shared by the /dev routes. Authorisation comes first, so a
    // refused request never reaches the handler or has its body parsed. The parameter is auto
    // because every lambda has its own type, and the wrapper keeps a copy of the handler since the
    // routes outlive this function.
    const auto guarded = [this](auto handler) {
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            if (!Authorized(request)) {
                ReplyError(response, 401, "unauthorized");
                return;
            }
            // Handlers can simply throw on bad input: parse errors, wrong member types and refused
            // values all end here as a 400 carrying the exception's message. A handler should
            // therefore change state only after its input has been read.
            try {
                handler(request, response);
            } catch (const std::exception& error) {
                ReplyError(response, 400, error.what());
            }
        };
    };
    _server->Get("/dev/requests", guarded([this](const httplib::Request&, httplib::Response& r) {
                     ReplyJson(r, 200, RequestsJson(Requests()));
                 }));
    _server->Get("/dev/config-requests",
                 guarded([this](const httplib::Request&, httplib::Response& r) {
                     ReplyJson(r, 200, RequestsJson(ConfigRequests()));
                 }));
    _server->Get("/dev/events", guarded([this](const httplib::Request&, httplib::Response& r) {
                     // An explicit array again, so that a server that has received no events
                     // answers [].
                     Json list = Json::array();
                     for (const ReceivedEvent& event : Events()) {
                         list.push_back({{"request_id", event.requestId},
                                         {"event_name", event.eventName},
                                         {"event_params", event.eventParams},
                                         {"event_time_ms", event.eventTimeMs}});
                     }
                     ReplyJson(r, 200, list);
                 }));
    _server->Get("/dev/user-properties",
                 guarded([this](const httplib::Request&, httplib::Response& r) {
                     Json list = Json::array();
                     for (const ReceivedUserProperty& property : UserProperties()) {
                         list.push_back({{"request_id", property.requestId},
                                         {"name", property.name},
                                         {"value", property.value}});
                     }
                     ReplyJson(r, 200, list);
                 }));
    _server->Get("/dev/experiment-variants",
                 guarded([this](const httplib::Request&, httplib::Response& r) {
                     Json list = Json::array();
                     for (const ReceivedExperimentVariant& variant : ExperimentVariants()) {
                         list.push_back({{"request_id", variant.requestId},
                                         {"idfa", variant.idfa},
                                         {"idfv", variant.idfv},
                                         {"idfm", variant.idfm},
                                         {"experiment_id", variant.experimentId},
                                         {"variant_id", variant.variantId}});
                     }
                     ReplyJson(r, 200, list);
                 }));
    _server->Get("/dev/config", guarded([this](const httplib::Request&, httplib::Response& r) {
                     r.status = 200;
                     // The text is sent as it stands instead of being parsed and written out
                     // again, so a test gets back the same spacing and member order that is being
                     // served.
                     r.set_content(ConfigDocumentText(), kJsonType);
                 }));
    _server->Post("/dev/config",
                  guarded([this](const httplib::Request& request, httplib::Response& r) {
                      // If this throws, the success reply below is skipped and the wrapper answers
                      // 400.
                      SetConfigDocument(request.body);
                      ReplyJson(r, 200, Json::object());
                  }));
    _server->Post(
        "/dev/fail", guarded([this](const httplib::Request& request, httplib::Response& r) {
            // An empty body is treated as an empty object because parsing it would throw. It is
            // therefore a way to clear the failure, not an error.
            const nlohmann::json body = request.body.empty() ? nlohmann::json::object()
                                                             : nlohmann::json::parse(request.body);
            // No body, {}, a non-object such as [] and {"clear": true} all clear the failure. The
            // object test must come first, since value throws on anything else. A "clear" that is
            // not a boolean throws as well and gives a 400.
            if (!body.is_object() || body.empty() || body.value("clear", false)) {
                SetFailure(std::nullopt);
                ReplyJson(r, 200, Json{{"failure", nullptr}});
                return;
            }
            // Read in full before it is set, so a body that FromJson rejects by throwing leaves
            // the current failure in place. The reply repeats what was understood, which lets a
            // test check it.
            const Failure failure = Failure::FromJson(body);
            SetFailure(failure);
            ReplyJson(r, 200, Json{{"failure", failure.ToJson()}});
        }));
    _server->Post("/dev/reset", guarded([this](const httplib::Request&, httplib::Response& r) {
                      Reset();
                      ReplyJson(r, 200, Json::object());
                  }));
    _server->Post("/dev/geo",
                  guarded([this](const httplib::Request& request, httplib::Response& r) {
                      // Unlike /dev/fail, an empty body is an error here, because parse throws on
                      // it.
                      const nlohmann::json body = nlohmann::json::parse(request.body);
                      // Both members are optional: {"status": 503} sets that status with an empty
                      // body, and {} gives a 200. A member of the wrong type throws before
                      // anything is set.
                      SetGeoReply(body.value("status", 200), body.value("body", std::string()));
                      ReplyJson(r, 200, Json::object());
                  }));
}

}  // namespace KorvexDevServer
