#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

// The listeners of a button's click, called in the order they were added. A listener given
// the life of its owner is skipped once the owner is destroyed. Listeners may add or remove
// listeners (themselves included) while they are called; those added then wait for the
// next click.
class ClickEvent {
public:
    using Listener = std::function<void()>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener, std::optional<LifeWatch> owner = std::nullopt);
    void RemoveListener(int id);
    void Invoke();

    int Count() const;

private:
    struct Entry {
        int id;
        Listener listener;  // empty once removed
        std::optional<LifeWatch> owner;
    };

    std::vector<Entry> _entries;
    int _nextId = 1;
    int _invoking = 0;
};

}  // namespace engine
