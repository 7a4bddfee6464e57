#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/store/PendingChanges.h"
#include "platform/store/StoreFile.h"

namespace platform::store_detail {

// The changes the file has not got yet, and the thread that writes them there a fixed delay
// after the first of them. The store's own thread queues changes and may write them at once.
// Whichever thread writes takes the whole queue as one batch under the file lock, so batches
// reach the file in the order they were taken and a newer value is never overwritten by an
// older one. The persisting thread never logs: the log belongs to the store's thread, which
// meets a failure itself at its next flush.
class PersistQueue {
public:
    PersistQueue(StoreFile file, std::chrono::milliseconds delay);
    // Stops the persisting thread. Changes still queued are not written: write them first.
    ~PersistQueue();
    PersistQueue(const PersistQueue&) = delete;
    PersistQueue& operator=(const PersistQueue&) = delete;

    void Set(std::string_view key, const HeldValue& value);
    // Queued at once, so that no batch the persisting thread takes holds only some of them.
    void SetTogether(const std::vector<std::pair<std::string_view, HeldValue>>& values);
    // A value the store no longer holds, released by whichever thread writes next: freeing
    // a text of many megabytes takes milliseconds, which the store's thread need not spend.
    void Retire(HeldValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    // Writes every queued change in one transaction and returns once it is durable. When the
    // file cannot take them, the changes stay queued and the reason is returned.
    std::optional<std::string> WriteNow();
    // Forgets every queued change: the file keeps what it has.
    void DropQueued();
    // Has the persisting thread write what is queued at once, without waiting for the delay;
    // returns at once.
    void PersistSoon();

private:
    template <class Change>
    void Queue(Change&& change);
    void PersistInBackground();

    StoreFile _file;  // used under _fileMutex only
    std::mutex _fileMutex;
    // Taken after _fileMutex when both are needed; never held while the file is written.
    std::mutex _queueMutex;
    std::condition_variable _queued;
    PendingChanges _pending;
    std::vector<HeldValue> _retired;
    std::optional<std::chrono::steady_clock::time_point> _firstUnwritten;
    bool _persistSoon = false;
    bool _stopping = false;
    const std::chrono::milliseconds _delay;
    std::thread _persister;  // last, so that it starts after everything it uses
};

}  // namespace platform::store_detail
