#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/Async/Task.h"
#include "sdk/core/Json.h"

namespace KorvexSdk::Tarvel {

// The SDK's analytics client. Events and user properties are queued in memory and in the
// store; a delivery loop on the main-thread scheduler sends the oldest of each queue, a
// batch of at most MaxEntriesPerRequest, every 4 s, waiting 4 s longer after each failed
// cycle in a row (at most 24 s) and 4 s again after a success, so a backlog drains over
// several cycles in requests a collector takes. Nothing queued is dropped: an entry leaves
// its queue when a request carrying it was accepted, and a batch the collector refuses is
// offered again, first, until it is taken. User properties, which carry the device's
// location, wait while its lookup runs; events do not.
class Tarvel {
public:
    static constexpr int32_t CollectingInterval = 4000;
    static constexpr int32_t MaxIntervalSteps = 5;
    // A typical event is about 100 bytes on the wire: a request stays far below the body
    // limits collectors set, and 100,000 queued events drain in under 15 minutes.
    static constexpr size_t MaxEntriesPerRequest = 500;

    // After Korvex::Initialize has completed: loads the queues, records "__last_session__"
    // and starts the delivery loop. Without an initialised SDK it logs an error and does
    // nothing; a second call logs a warning and does nothing.
    static void Initialize();
    static bool IsInitialized();

    // eventParams is an object, or null for none. Anything else, or parameters nested too
    // deeply for the stored queue to read back, is refused with an error line and nothing
    // is queued. It may come before Initialize (the SDK may still be starting): the event is
    // queued and stored with its own time, and sent once the delivery loop runs.
    // An event has a name (checked in debug and sanitizer builds).
    static void TrackEvent(const std::string& eventName, Core::Json eventParams = nullptr);
    // Refuses the eight names the SDK reserves for device properties, and values nested too
    // deeply to be stored, with an error line. A property has a name (checked in debug and
    // sanitizer builds).
    static void SetUserProperty(const std::string& propName, Core::Json propValue);

    // Failed delivery cycles in a row, and the wait that follows the next cycle.
    static int32_t CollectingErrorsCounter();
    static int64_t NextWaitMs();

private:
    static Core::Task<void> RunDataCollecting();
    static Core::Task<bool> CollectData();
};

}  // namespace KorvexSdk::Tarvel
