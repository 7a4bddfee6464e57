#include "sdk/core/Utils/HttpTransfer.h"

#include "sdk/core/Async/Delay.h"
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
        // A clean exit checks at once, so that an answer already here is acted on before the
        // documents are saved: a delivered batch left in the stored queue would be sent again
        // by the next launch. A check made during the exit that finds no answer waits on
        // normal time, or the exit would check again for ever.
        co_await Delay(kPollIntervalMs, !Runtime::MainScheduler().IsExiting());
        if (auto response = transfer.Poll()) {
            co_return std::move(*response);
        }
    }
}

}  // namespace KorvexSdk::Core::Utils
