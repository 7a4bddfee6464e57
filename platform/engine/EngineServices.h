#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// The services an engine owns for those who need one of a kind per engine (the render
// world, a model cache): found by type, made on first use, destroyed with the engine after
// its objects, the last made first. Nothing is kept per engine outside the engine.
class EngineServices {
public:
    EngineServices() = default;
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;
    ~EngineServices() { Clear(); }

    template <class T>
    T& Get() {
        const std::type_index type(typeid(T));
        for (const Slot& slot : _slots) {
            if (slot.type == type) return *static_cast<T*>(slot.service.get());
        }
        auto service = std::make_shared<T>();
        T& made = *service;
        _slots.push_back({type, std::move(service)});
        return made;
    }

    // The last made first; a service that asks for another while it dies gets a new one,
    // which goes in turn.
    void Clear() {
        while (!_slots.empty()) {
            const Slot last = std::move(_slots.back());
            _slots.pop_back();
        }
    }

private:
    struct Slot {
        std::type_index type;
        std::shared_ptr<void> service;
    };
    std::vector<Slot> _slots;
};

}  // namespace engine
