#include "sdk/core/Utils/HttpTransfer.h"

#include "sdk/core/Runtime.h"

namespace KorvexSdk::Core::Utils {
namespace {

constexpr int64_t kPollIntervalMs = 100;

// A running transfer that is aborted when its owner goes before it finished.
class TransferGuard {
public:
    TransferGuard(platform::HttpClient& http, platform::HttpRequest request)
        : _http(http), _id(http.Start(std::move(request))) {}
    ~TransferGuard() { _http.Cancel(_id); }
    TransferGuard(const TransferGuard&) = delete;
    TransferGuard& operator=(const TransferGuard&) = delete;

    std::optional<platform::HttpResponse> Poll() {
        _http.Poll();
        return _http.TakeResponse(_id);
    }

private:
    platform::HttpClient& _http;
    platform::HttpClient::TransferId _id;
};

}  // namespace

Task<platform::HttpResponse> SendRequest(platform::HttpRequest request) {
    TransferGuard transfer(Runtime::Http(), std::move(request));
    for (;;) {
        co_await Delay(kPollIntervalMs);
        if (auto response = transfer.Poll()) {
            co_return std::move(*response);
        }
    }
}

}  // namespace KorvexSdk::Core::Utils
