#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform::vendors {

// A notification with any number of subscribers, called in the order they subscribed. A
// call goes to the subscribers present when it starts: one added or removed meanwhile takes
// effect from the next call on.
template <class... Args>
class Multicast {
public:
    using Handler = std::function<void(const Args&...)>;

    // Returns an id for Remove.
    int Add(Handler handler) {
        _handlers.emplace_back(_nextId, std::move(handler));
        return _nextId++;
    }
    void Remove(int id) {
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    void Invoke(const Args&... args) const {
        if (_handlers.empty()) return;
        const auto handlers = _handlers;
        for (const auto& entry : handlers)
            entry.second(args...);
    }
    int Count() const { return static_cast<int>(_handlers.size()); }

private:
    std::vector<std::pair<int, Handler>> _handlers;
    int _nextId = 1;
};

}  // namespace platform::vendors
