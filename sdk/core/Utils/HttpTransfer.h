#pragma once

#include "platform/http/HttpClient.h"
#include "sdk/core/Async/Task.h"

namespace KorvexSdk::Core::Utils {

// Starts a request on the installed HTTP client and completes with its response, checking
// every 100 ms whether the transfer has finished, and once more at a clean exit. Destroying
// the task aborts the transfer.
Task<platform::HttpResponse> SendRequest(platform::HttpRequest request);

}  // namespace KorvexSdk::Core::Utils
