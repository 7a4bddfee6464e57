#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/http/HttpMessages.h"

namespace platform {

struct HttpClientOptions {
    // A peer that never accepts the connection, or never finishes its reply, ends the
    // transfer as a network error after these times.
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{60'000};
    // A reply body longer than this ends its transfer as a network error saying so, so that
    // no peer can make the client hold a body of any size. Far above any document the game
    // reads (configuration documents are kilobytes).
    std::size_t maxReplyBytes = 16 * 1024 * 1024;
};

// An HTTP(S) client over libcurl's multi interface. Nothing here blocks except
// WaitUntilIdle: transfers move forward whenever Poll runs, which the owner calls from the
// main thread. TLS peers are verified (certificate chain and host name) against the
// system's certificate store. Only http and https URLs are accepted.
class HttpClient {
public:
    using TransferId = uint64_t;

    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();  // aborts whatever is still running
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const HttpClientOptions& Options() const;
    // Applies to transfers started afterwards.
    void SetOptions(HttpClientOptions options);

    // Starts a transfer and returns at once; the id is never 0.
    TransferId Start(HttpRequest request);
    // Moves every running transfer forward as far as it goes without waiting.
    void Poll();
    // The response of a finished transfer, handed out once; none while it is still running
    // and for ids that are unknown, cancelled or already taken.
    std::optional<HttpResponse> TakeResponse(TransferId id);
    // Aborts a running transfer or forgets a finished one; unknown ids are ignored.
    void Cancel(TransferId id);
    std::size_t RunningTransfers() const;

    // Blocks until no transfer is running or maxWait has passed; true when idle. For tools
    // and tests that need the network to settle before they go on.
    bool WaitUntilIdle(std::chrono::milliseconds maxWait);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
