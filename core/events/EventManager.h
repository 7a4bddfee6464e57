#pragma once

#include <functional>
#include <string_view>

#include "core/events/ChannelTable.h"
#include "core/events/EventName.h"
#include "core/events/Payload.h"
#include "core/events/PayloadKind.h"
#include "platform/engine/Component.h"
#include "platform/engine/SoleInstance.h"

namespace MyUtilites {

using Listener = Callback<const Payload&>;

// The process-wide publish/subscribe hub: a listener registered under a name runs at once,
// on the emitting thread (the main thread, as for every engine object), for every emission
// of that name. It lives in the loading scene
// and survives every scene change; the first instance wins, and the engine keeps it.
class EventManager : public engine::Component {
public:
    static EventManager& Instance() {
        EventManager* instance = engine::SoleInstance<EventManager>::Find();
        if (instance == nullptr) ThrowMissing();
        return *instance;
    }

    static void StartListening(std::string_view name, const Listener& listener);
    static void StopListening(std::string_view name, const Listener& listener);
    // Always inline, whatever the optimiser would choose: a constant name's table key is
    // then worked out by the compiler, and an emission costs little more than the calls it
    // makes in every build type.
    [[gnu::always_inline]] static void EmitEvent(std::string_view name,
                                                 const Payload& payload = {}) {
        const ChannelTable& events = Instance()._events;
        if (_observer) _observer(name, payload);
        if (const ObjectEvent* listeners = events.Find(name)) listeners->Invoke(payload);
    }

    // A typed name checks its payload here: a bare emission of an event that carries
    // something, or an argument of another kind, fails to compile.
    template <class Kind>
    [[gnu::always_inline]] static void EmitEvent(EventName<Kind> name) {
        static_assert(kMayBeBare<Kind>, "the event carries a payload");
        EmitEvent(name.name, Payload{});
    }
    template <class Kind, class Arg>
    [[gnu::always_inline]] static void EmitEvent(EventName<Kind> name, Arg&& argument) {
        static_assert(!std::is_same_v<Kind, NoPayload>, "the event carries nothing");
        EmitEvent(name.name, PayloadKind<Kind>::Box(argument));
    }

    // Sees every emission before its listeners do (the run's trace).
    using EmissionObserver = std::function<void(std::string_view name, const Payload& payload)>;
    static void SetEmissionObserver(EmissionObserver observer);

    // Channels created so far (a channel is made by the first listener of a name).
    int ChannelCount() const { return _events.Count(); }

    void Awake() override;
    void OnDestroy() override;

private:
    [[noreturn]] static void ThrowMissing();

    static EmissionObserver _observer;
    ChannelTable _events;
};

// Builds the listener for an owner's handler: Listen(this, &Owner::OnSomething).
template <class Owner>
Listener Listen(Owner* owner, void (Owner::*handler)(const Payload&)) {
    return Listener::Bind(owner, handler);
}

}  // namespace MyUtilites
