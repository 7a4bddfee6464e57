#include "platform/http/HttpClient.h"

#include "platform/http/CurlLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

// The body so far and its cap. Refusing a chunk (returning less than its size) makes
// libcurl abort the transfer.
struct BodySink {
    std::string* body = nullptr;
    std::size_t maxBytes = 0;
    bool tooLong = false;
};

// Called by libcurl for each piece of the body. At a cap of 100 with 90 bytes held, a piece of 10
// is kept and one of 11 refused. The inner min keeps the unsigned subtraction from wrapping.
size_t AppendBody(char* data, size_t size, size_t count, void* userData) {
    auto& sink = *static_cast<BodySink*>(userData);
    const size_t bytes = size * count;
    if (bytes > sink.maxBytes - std::min(sink.maxBytes, sink.body->size())) {
        sink.tooLong = true;
        return 0;
    }
    sink.body->append(data, bytes);
    return bytes;
}

// Keeps the reason phrase of the last status line; a reply after redirects or an interim
// "100 Continue" has several.
size_t ReadStatusLine(char* data, size_t size, size_t count, void* userData) {
    // The line isn't null-terminated, so it is read by length. "HTTP/1.1 404 Not Found" has spaces
    // at 8 and 12, and what follows the second is the reason. An HTTP/2 line carries no phrase and
    // leaves the reason empty.
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        auto& reason = *static_cast<std::string*>(userData);
        reason.clear();
        const size_t codeStart = line.find(' ');
        const size_t reasonStart =
            codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
        if (reasonStart != std::string_view::npos) {
            std::string_view text = line.substr(reasonStart + 1);
            while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
                text.remove_suffix(1);
            }
            reason = text;
        }
    }
    // Any other count would make libcurl abort the transfer.
    return size * count;
}

std::string StatusText(int status, const std::string& reason) {
    std::string text = "HTTP " + std::to_string(status);
    if (!reason.empty()) {
        text += ' ';
        text += reason;
    }
    return text;
}

// libcurl keeps raw pointers into this object (the request body, error buffer, reason and sink),
// so it lives on the heap and must not move or die while its easy handle is in use.
struct Transfer {
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string reason;
    HttpResponse response;
    BodySink sink;
    bool finished = false;

    // The handle goes before the header list it refers to. Finish may already have cleaned it up
    // and left it null.
    ~Transfer() {
        if (easy != nullptr) {
            Curl().EasyCleanup(easy);
        }
        Curl().SlistFreeAll(headers);
    }
};

}  // namespace

struct HttpClient::Impl {
    HttpClientOptions options;
    CURLM* multi = nullptr;
    TransferId lastId = 0;
    std::unordered_map<TransferId, std::unique_ptr<Transfer>> transfers;
    // Counts transfers in the map that haven't finished: Start raises it, Finish or Cancel lowers
    // it, once per transfer.
    std::size_t running = 0;

    void Configure(Transfer& transfer, TransferId id) {
        const CurlLibrary& curl = Curl();
        CURL* easy = transfer.easy;
        const HttpRequest& request = transfer.request;
        curl.EasySetopt(easy, CURLOPT_URL, request.url.c_str());
        curl.EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.EasySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A redirect is answered to the caller as it came, and counts as a failure there.
        curl.EasySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl.EasySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.EasySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl.EasySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                        static_cast<long>(options.connectTimeout.count()));
        curl.EasySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        curl.EasySetopt(easy, CURLOPT_TCP_NODELAY, 1L);
        curl.EasySetopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        transfer.sink = {&transfer.response.body, options.maxReplyBytes, false};
        curl.EasySetopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl.EasySetopt(easy, CURLOPT_WRITEDATA, &transfer.sink);
        curl.EasySetopt(easy, CURLOPT_HEADERFUNCTION, ReadStatusLine);
        curl.EasySetopt(easy, CURLOPT_HEADERDATA, &transfer.reason);
        curl.EasySetopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(id));

        if (request.method == "GET") {
            curl.EasySetopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (request.method == "POST") {
            curl.EasySetopt(easy, CURLOPT_POST, 1L);
        } else {
            curl.EasySetopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        if (request.body) {
            curl.EasySetopt(easy, CURLOPT_POSTFIELDS, request.body->data());
            curl.EasySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                            static_cast<curl_off_t>(request.body->size()));
        } else if (request.method == "POST") {
            curl.EasySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{0});
        }

        for (const auto& [name, value] : request.headers) {
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            transfer.headers = curl.SlistAppend(transfer.headers, line.c_str());
        }
        // Exactly the caller's headers: no "Expect: 100-continue" pause before a large body.
        transfer.headers = curl.SlistAppend(transfer.headers, "Expect:");
        curl.EasySetopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    }

    void Finish(Transfer& transfer, CURLcode result) {
        HttpResponse& response = transfer.response;
        if (result != CURLE_OK) {
            response.networkError = true;
            response.statusCode = 0;
            if (transfer.sink.tooLong) {
                response.error = "Reply body is larger than the limit of " +
                                 std::to_string(transfer.sink.maxBytes) + " bytes";
            } else {
                response.error = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer
                                                                 : Curl().EasyStrerror(result);
            }
            response.body.clear();
        } else {
            long status = 0;
            Curl().EasyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            response.statusCode = static_cast<int>(status);
            if (!HttpResponse::IsSuccessStatus(response.statusCode)) {
                response.error = StatusText(response.statusCode, transfer.reason);
            }
        }
        Curl().MultiRemoveHandle(multi, transfer.easy);
        Curl().EasyCleanup(transfer.easy);
        transfer.easy = nullptr;
        transfer.finished = true;
        --running;
    }

    // The transfer group, made with the first transfer: a client that never starts one
    // never loads libcurl.
    CURLM* Multi() {
        if (multi == nullptr) {
            multi = Curl().MultiInit();
            if (multi == nullptr)
                throw std::runtime_error("libcurl could not make a transfer group");
        }
        return multi;
    }

    void Perform() {
        if (multi == nullptr) return;  // nothing was ever started
        int stillRunning = 0;
        Curl().MultiPerform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = Curl().MultiInfoRead(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            void* privateData = nullptr;
            Curl().EasyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
            const auto id = reinterpret_cast<TransferId>(privateData);
            if (auto found = transfers.find(id); found != transfers.end()) {
                // The result is passed by value because Finish removes the handle, after which the
                // message is no longer valid.
                Finish(*found->second, message->data.result);
            }
        }
    }
};

HttpClient::HttpClient(HttpClientOptions options) : _impl(std::make_unique<Impl>()) {
    _impl->options = options;
}

HttpClient::~HttpClient() {
    for (auto& [id, transfer] : _impl->transfers) {
        // Finished transfers have no handle left. The rest leave the group first, then are
        // destroyed, and the group goes last.
        if (transfer->easy != nullptr) {
            Curl().MultiRemoveHandle(_impl->multi, transfer->easy);
        }
    }
    _impl->transfers.clear();
    if (_impl->multi != nullptr) Curl().MultiCleanup(_impl->multi);
}

const HttpClientOptions& HttpClient::Options() const {
    return _impl->options;
}

// Takes effect for transfers started afterwards.
void HttpClient::SetOptions(HttpClientOptions options) {
    _impl->options = options;
}

HttpClient::TransferId HttpClient::Start(HttpRequest request) {
    // Ids start at 1.
    const TransferId id = ++_impl->lastId;
    CURLM* multi = _impl->Multi();
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->easy = Curl().EasyInit();
    if (transfer->easy == nullptr) {
        throw std::runtime_error("libcurl could not make a transfer");
    }
    _impl->Configure(*transfer, id);
    Curl().MultiAddHandle(multi, transfer->easy);
    // Stored and counted before Perform, since a transfer that fails at once is finished in that
    // very call: Finish must find it in the map, and the counter must not drop below zero.
    _impl->transfers.emplace(id, std::move(transfer));
    ++_impl->running;
    // Connect and send at once, so the peer has the request before the first poll.
    _impl->Perform();
    return id;
}

void HttpClient::Poll() {
    if (_impl->running > 0) {
        _impl->Perform();
    }
}

// Gives nothing for an unknown id or one still running. A response can be taken once; after that
// its id is unknown.
std::optional<HttpResponse> HttpClient::TakeResponse(TransferId id) {
    auto found = _impl->transfers.find(id);
    if (found == _impl->transfers.end() || !found->second->finished) {
        return std::nullopt;
    }
    HttpResponse response = std::move(found->second->response);
    _impl->transfers.erase(found);
    return response;
}

void HttpClient::Cancel(TransferId id) {
    auto found = _impl->transfers.find(id);
    if (found == _impl->transfers.end()) {
        return;
    }
    // A finished transfer has already left the group and the count, so only its stored response is
    // dropped.
    if (!found->second->finished) {
        Curl().MultiRemoveHandle(_impl->multi, found->second->easy);
        --_impl->running;
    }
    _impl->transfers.erase(found);
}

std::size_t HttpClient::RunningTransfers() const {
    return _impl->running;
}

// Returns true at once when nothing runs. A maxWait of zero still gives the transfers one step.
// Running out of time cancels nothing, and the responses still have to be taken.
bool HttpClient::WaitUntilIdle(std::chrono::milliseconds maxWait) {
    const auto deadline = std::chrono::steady_clock::now() + maxWait;
    _impl->Perform();
    while (_impl->running > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        // Sleeps until there is network activity, at most 100 ms a round: with 250 ms left and no
        // activity, about 100, 100 and 50.
        Curl().MultiPoll(_impl->multi, nullptr, 0,
                         static_cast<int>(std::min<int64_t>(left.count(), 100)), nullptr);
        _impl->Perform();
    }
    return true;
}

}  // namespace platform
