#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace KorvexSdk::Tarvel {

// Writes a stored queue document (a JSON object of one member per queued entry, keyed by
// queue key) without the frame paying for its size. A thread of its own keeps the text of
// every member, told of each push and removal as the queue changes; a write has that thread
// join the members into the document, which the main thread then hands to the store without
// a copy (asking it to persist at once, or leaving it to the store's next flush). A short queue
// waits for its document in Write; a long one is handed over a few milliseconds later from the
// main-thread scheduler, and a clean exit (Scheduler::RunExitTimers) waits for it.
class QueueDocumentWriter {
public:
    // Queues up to this long are joined in well under a millisecond: Write waits for them.
    static constexpr size_t kWaitedEntries = 2000;
    static constexpr int64_t kPollMs = 4;

    // storeKey: the document's key under Storage.
    explicit QueueDocumentWriter(std::string storeKey);
    // Stops the thread; a document not yet handed over is dropped, as a process that ends
    // drops its pending saves.
    ~QueueDocumentWriter();
    QueueDocumentWriter(const QueueDocumentWriter&) = delete;
    QueueDocumentWriter& operator=(const QueueDocumentWriter&) = delete;

    // Members before all the others: a loaded queue, whose load may have finished after
    // entries were pushed. Each is its key and its text.
    using Member = std::pair<std::string, std::string>;
    void Prepend(std::vector<Member> members);
    // memberText: the member as compact JSON, "key":{...}.
    void Append(std::string key, std::string memberText);
    void Remove(std::vector<std::string> keys);
    void Clear();

    // Writes the document as the queue stands now; entries is how many it holds. With
    // persistSoon the store is asked to persist it at once; without, it goes to the disk
    // with the next flush of the store (within the store's own delay at the latest), in the
    // same transaction as whatever the game flushes next.
    void Write(size_t entries, bool persistSoon = true);

private:
    struct State;

    std::shared_ptr<State> _state;
    std::thread _thread;
};

}  // namespace KorvexSdk::Tarvel
