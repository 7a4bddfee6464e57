#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/events/Multicast.h"
#include "core/events/Payload.h"
#include "platform/engine/Component.h"

namespace MyUtilites {

using Listener = Callback<const Payload&>;
// The listeners of one event name.
using ObjectEvent = Multicast<const Payload&>;

// The process-wide publish/subscribe hub: a listener registered under a name runs at once,
// on the emitting thread, for every emission of that name. It lives in the loading scene
// and survives every scene change; the first instance wins.
class EventManager : public engine::Component {
public:
    static EventManager& Instance();

    static void StartListening(std::string_view name, const Listener& listener);
    static void StopListening(std::string_view name, const Listener& listener);
    static void EmitEvent(std::string_view name, const Payload& payload = {});

    // Sees every emission before its listeners do (the run's trace).
    using EmissionObserver = std::function<void(std::string_view name, const Payload& payload)>;
    static void SetEmissionObserver(EmissionObserver observer);

    // Channels created so far (a channel is made by the first listener of a name).
    int ChannelCount() const { return static_cast<int>(_events.size()); }

    void Awake() override;
    void OnDestroy() override;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    static EventManager* _instance;
    std::unordered_map<std::string, ObjectEvent, NameHash, std::equal_to<>> _events;
};

// Builds the listener for an owner's handler: Listen(this, &Owner::OnSomething).
template <class Owner>
Listener Listen(Owner* owner, void (Owner::*handler)(const Payload&)) {
    return Listener::Bind(owner, handler);
}

}  // namespace MyUtilites
