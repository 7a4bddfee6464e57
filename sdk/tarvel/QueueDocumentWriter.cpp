#include "sdk/tarvel/QueueDocumentWriter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <variant>

#include <iterator>

#include "sdk/core/Runtime.h"
#include "sdk/core/Utils/Storage.h"

namespace KorvexSdk::Tarvel {
namespace {

struct Prepended {
    std::vector<QueueDocumentWriter::Member> members;
};
struct Appended {
    std::string key;
    std::string text;
};
struct Removed {
    std::vector<std::string> keys;
};
struct Cleared {};
struct WriteRequested {
    uint64_t number;
};
using Change = std::variant<Prepended, Appended, Removed, Cleared, WriteRequested>;

// The members' texts in queue order, as only the writer's thread sees them.
class Members {
public:
    void Apply(Prepended& prepended) {
        _members.insert(_members.begin(), std::make_move_iterator(prepended.members.begin()),
                        std::make_move_iterator(prepended.members.end()));
    }
    void Apply(Appended& appended) {
        _members.emplace_back(std::move(appended.key), std::move(appended.text));
    }
    void Apply(Removed& removed) {
        const std::vector<std::string>& keys = removed.keys;
        // Keys that match the front in order are erased there without hashing. The size test comes
        // first because std::equal reads keys.size() members; an empty list matches and erases
        // nothing.
        const bool oldest = keys.size() <= _members.size() &&
                            std::equal(keys.begin(), keys.end(), _members.begin(),
                                       [](const std::string& key, const auto& member) {
                                           return key == member.first;
                                       });
        if (oldest) {
            _members.erase(_members.begin(), _members.begin() + static_cast<long>(keys.size()));
            return;
        }
        const std::unordered_set<std::string> doomed(keys.begin(), keys.end());
        std::erase_if(_members, [&](const auto& member) { return doomed.contains(member.first); });
    }
    void Apply(Cleared&) { _members.clear(); }
    void Apply(WriteRequested&) {}  // changes nothing: the thread joins after a batch

    std::string Document() const {
        // Two braces and up to one comma per member, so the text is built in one allocation:
        // members of 10 and 12 bytes reserve 26 and use 25.
        size_t size = 2 + _members.size();
        for (const auto& member : _members) {
            size += member.second.size();
        }
        std::string document;
        document.reserve(size);
        document += '{';
        for (const auto& member : _members) {
            if (document.size() > 1) {
                document += ',';
            }
            document += member.second;
        }
        document += '}';
        return document;
    }

private:
    std::deque<std::pair<std::string, std::string>> _members;
};

}  // namespace

struct QueueDocumentWriter::State {
    explicit State(std::string key) : storeKey(std::move(key)) {}

    // Shared with the thread, under mutex.
    std::mutex mutex;
    std::condition_variable changed;
    std::condition_variable joined;
    std::vector<Change> changes;
    bool stopping = false;
    uint64_t joinedNumber = 0;
    std::string joinedText;

    // The main thread's own.
    const std::string storeKey;
    uint64_t requestedNumber = 0;
    uint64_t handedNumber = 0;
    bool persistSoon = true;  // of the write last requested
    bool pollScheduled = false;

    void Post(Change change) {
        {
            std::lock_guard lock(mutex);
            changes.push_back(std::move(change));
        }
        changed.notify_one();
    }

    // Hands the latest joined document to the store, waiting for the one last requested
    // when wait is set.
    void HandOver(bool wait) {
        std::string text;
        {
            std::unique_lock lock(mutex);
            if (wait) {
                joined.wait(lock, [&] { return joinedNumber >= requestedNumber; });
            }
            if (joinedNumber <= handedNumber) {
                return;
            }
            handedNumber = joinedNumber;
            text = std::move(joinedText);
        }
        Core::Utils::Storage::WriteDocument(storeKey, std::move(text), persistSoon);
    }

    static void SchedulePoll(const std::shared_ptr<State>& state) {
        if (state->pollScheduled) {
            return;
        }
        state->pollScheduled = true;
        // A weak pointer, so a poll that outlives the writer ends without doing anything and does
        // not keep the State alive.
        std::weak_ptr<State> weak = state;
        Core::Runtime::MainScheduler().AfterOrAtExit(kPollMs, [weak] {
            const std::shared_ptr<State> live = weak.lock();
            if (!live) {
                return;
            }
            // Reset first, or the SchedulePoll below would return at once and the outstanding
            // document would get no further poll.
            live->pollScheduled = false;
            live->HandOver(Core::Runtime::MainScheduler().IsExiting());
            if (live->handedNumber < live->requestedNumber) {
                SchedulePoll(live);
            }
        });
    }

    void JoinInBackground() {
        Members members;
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !changes.empty(); });
            if (stopping) {
                return;
            }
            std::vector<Change> taken = std::exchange(changes, {});
            // Applying and joining run unlocked, so a Post on the main thread is not held up by a
            // long queue.
            lock.unlock();
            uint64_t write = 0;
            for (Change& change : taken) {
                if (const auto* request = std::get_if<WriteRequested>(&change)) {
                    // A later request in the batch replaces an earlier one: for requests 3 and 4,
                    // one document is joined with number 4, after every change of the batch.
                    write = request->number;
                }
                std::visit([&](auto& applied) { members.Apply(applied); }, change);
            }
            std::string document = write != 0 ? members.Document() : std::string();
            lock.lock();
            if (write != 0) {
                joinedNumber = write;
                joinedText = std::move(document);
                joined.notify_all();
            }
        }
    }
};

// The thread gets a raw pointer, which stays valid because the destructor joins the thread before
// _state is released.
QueueDocumentWriter::QueueDocumentWriter(std::string storeKey)
    : _state(std::make_shared<State>(std::move(storeKey))),
      _thread([state = _state.get()] { state->JoinInBackground(); }) {}

QueueDocumentWriter::~QueueDocumentWriter() {
    {
        std::lock_guard lock(_state->mutex);
        // Set under the mutex so the thread cannot miss it between testing its condition and going
        // to sleep; changes still queued are dropped.
        _state->stopping = true;
    }
    _state->changed.notify_one();
    _thread.join();
}

void QueueDocumentWriter::Prepend(std::vector<Member> members) {
    _state->Post(Prepended{std::move(members)});
}

void QueueDocumentWriter::Append(std::string key, std::string memberText) {
    _state->Post(Appended{std::move(key), std::move(memberText)});
}

void QueueDocumentWriter::Remove(std::vector<std::string> keys) {
    _state->Post(Removed{std::move(keys)});
}

void QueueDocumentWriter::Clear() {
    _state->Post(Cleared{});
}

void QueueDocumentWriter::Write(size_t entries, bool persistSoon) {
    State& state = *_state;
    state.persistSoon = persistSoon;
    state.Post(WriteRequested{++state.requestedNumber});
    if (entries <= kWaitedEntries || Core::Runtime::MainScheduler().IsExiting()) {
        state.HandOver(true);
        return;
    }
    State::SchedulePoll(_state);
}

}  // namespace KorvexSdk::Tarvel
