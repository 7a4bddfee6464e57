#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// One object of each type, owned by whoever keeps the registry (an engine's services, the
// SDK's state in its runtime): found by type, made on first use, destroyed with the
// registry, the last made first. What would otherwise be a static of the process lives here,
// so a fresh owner starts from nothing.
class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;
    ~TypeRegistry() { Clear(); }

    // Found by the type's index, without a search: the event bus asks for its instance at
    // every emission.
    template <class T>
    T& Get() {
        const std::size_t index = IndexOf<T>();
        if (index < _byType.size() && _byType[index] != nullptr) {
            return *static_cast<T*>(_byType[index]);
        }
        auto service = std::make_shared<T>();
        T& made = *service;
        if (index >= _byType.size()) _byType.resize(index + 1, nullptr);
        _byType[index] = &made;
        _made.push_back({index, std::move(service)});
        return made;
    }

    // The last made first; a service that asks for another while it dies gets a new one,
    // which goes in turn.
    void Clear() {
        while (!_made.empty()) {
            const Made last = std::move(_made.back());
            _made.pop_back();
            _byType[last.index] = nullptr;
        }
    }

private:
    struct Made {
        std::size_t index;
        std::shared_ptr<void> service;
    };

    // A number per type, the same in every registry of the process.
    static std::size_t NextIndex() {
        static std::atomic<std::size_t> next{0};
        return next++;
    }
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    std::vector<void*> _byType;
    std::vector<Made> _made;
};

}  // namespace platform
