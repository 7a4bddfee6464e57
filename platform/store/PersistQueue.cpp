#include "platform/store/PersistQueue.h"

#include <utility>

namespace platform::store_detail {

PersistQueue::PersistQueue(StoreFile file, std::chrono::milliseconds delay)
    : _file(std::move(file)), _delay(delay), _persister([this] { PersistInBackground(); }) {}

PersistQueue::~PersistQueue() {
    {
        // Set under the mutex, so the flag cannot change between the thread's check of it and its
        // wait, which would lose the wake-up and hang the join.
        std::lock_guard lock(_queueMutex);
        _stopping = true;
    }
    _queued.notify_one();
    _persister.join();
}

void PersistQueue::Set(std::string_view key, const HeldValue& value) {
    Queue([&](PendingChanges& pending) { pending.Set(key, value); });
}

void PersistQueue::SetTogether(const std::vector<std::pair<std::string_view, HeldValue>>& values) {
    if (values.empty()) return;
    Queue([&](PendingChanges& pending) {
        for (const auto& [key, value] : values)
            pending.Set(key, value);
    });
}

void PersistQueue::Retire(HeldValue value) {
    std::lock_guard lock(_queueMutex);
    _retired.push_back(std::move(value));
}

void PersistQueue::Delete(std::string_view key) {
    Queue([&](PendingChanges& pending) { pending.Delete(key); });
}

void PersistQueue::DeleteAll() {
    Queue([](PendingChanges& pending) { pending.DeleteAll(); });
}

template <class Change>
void PersistQueue::Queue(Change&& change) {
    std::lock_guard lock(_queueMutex);
    change(_pending);
    // Later changes join the batch without moving its deadline: with a delay of 500 ms, changes at
    // 0 and 400 ms are both due at 500 ms.
    if (!_firstUnwritten) {
        _firstUnwritten = std::chrono::steady_clock::now();
        _queued.notify_one();
    }
}

void PersistQueue::DropQueued() {
    std::lock_guard lock(_queueMutex);
    _pending = {};
    _firstUnwritten.reset();
    _persistSoon = false;
}

void PersistQueue::PersistSoon() {
    {
        std::lock_guard lock(_queueMutex);
        // With nothing queued, a flag left set would make the next change skip its delay.
        if (!_firstUnwritten) {
            return;
        }
        _persistSoon = true;
    }
    _queued.notify_one();
}

std::optional<std::string> PersistQueue::WriteNow() {
    std::lock_guard fileLock(_fileMutex);
    PendingChanges batch;
    // Released when this returns, after the write.
    std::vector<HeldValue> retired;
    {
        std::lock_guard lock(_queueMutex);
        batch = std::exchange(_pending, {});
        retired = std::exchange(_retired, {});
        _firstUnwritten.reset();
        _persistSoon = false;
    }
    // Retired values alone cause no write; they are simply freed on return.
    if (batch.Empty()) {
        return std::nullopt;
    }
    try {
        _file.Write(batch);
        return std::nullopt;
    } catch (const std::exception& error) {
        const std::string reason =
            "cannot write " + std::to_string(batch.Count()) + " changes: " + error.what();
        std::lock_guard lock(_queueMutex);
        _pending.PutBack(std::move(batch));
        // Tried again after the delay, or at the next flush.
        if (!_firstUnwritten) {
            // The delay restarts from the failure, unless a change queued during the write has
            // already set an earlier time.
            _firstUnwritten = std::chrono::steady_clock::now();
            _queued.notify_one();
        }
        return reason;
    }
}

void PersistQueue::PersistInBackground() {
    std::unique_lock lock(_queueMutex);
    while (!_stopping) {
        // Each wake-up goes round the loop and checks everything again, so a spurious one does no
        // harm.
        if (!_firstUnwritten) {
            _queued.wait(lock);
            continue;
        }
        const auto due = *_firstUnwritten + _delay;
        if (!_persistSoon && std::chrono::steady_clock::now() < due) {
            _queued.wait_until(lock, due);
            continue;
        }
        // WriteNow takes the file mutex and then this one, so calling it with the lock held would
        // deadlock.
        lock.unlock();
        // A failure leaves the changes queued for the next round; the store's thread reports it.
        WriteNow();
        lock.lock();
    }
}

}  // namespace platform::store_detail
