#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/events/EventManager.h"
#include "core/events/PayloadKind.h"

namespace MyUtilites {

// One event a component answers while it is enabled. It listens from Enable() to
// Disable() (each takes effect once, however often called) and stops by itself when it is
// destroyed with its component. A component holds its subscriptions as members and calls
// Enable() in OnEnable and Disable() in OnDisable.
class Subscription {
public:
    using Deliverer = void (*)(void* owner, const Payload& payload);

    Subscription(void* owner, const engine::Object& host, std::string_view name, Deliverer deliver)
        : _owner(owner), _host(&host), _name(name), _deliver(deliver) {}
    // A name known only at run time, held by the owner (a scene sets it after the component
    // is made): read at each Enable(), and kept while listening, so that changing it then
    // cannot leave a listener behind. An empty name listens to nothing.
    Subscription(void* owner, const engine::Object& host, const std::string& name,
                 Deliverer deliver)
        : _owner(owner), _host(&host), _runTimeName(&name), _deliver(deliver) {}
    // The bus holds its address while it listens.
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Disable(); }

    void Enable() {
        if (_listening) return;
        if (_runTimeName != nullptr) {
            if (_runTimeName->empty()) return;
            _heldName = *_runTimeName;
            _name = _heldName;
        }
        EventManager::StartListening(_name, AsListener());
        _listening = true;
    }
    void Disable() {
        if (!_listening) return;
        EventManager::StopListening(_name, AsListener());
        _listening = false;
    }
    bool Listening() const { return _listening; }
    // The name listened to (for a run-time name, the one of the last Enable()).
    std::string_view Name() const { return _name; }

private:
    void Deliver(const Payload& payload) { _deliver(_owner, payload); }
    Listener AsListener() { return Listener::Bind(this, &Subscription::Deliver, *_host); }

    void* _owner;
    const engine::Object* _host;
    std::string_view _name;
    const std::string* _runTimeName = nullptr;
    std::string _heldName;
    Deliverer _deliver;
    bool _listening = false;
};

// A component's subscriptions, enabled in the order they are written.
template <std::size_t N>
struct Subscriptions {
    Subscription list[N];

    void Enable() {
        for (Subscription& subscription : list)
            subscription.Enable();
    }
    void Disable() {
        for (Subscription& subscription : list)
            subscription.Disable();
    }
};

namespace detail {
template <class Method>
struct OwnerOf;
template <class Owner, class... Args>
struct OwnerOf<void (Owner::*)(Args...)> {
    using type = Owner;
};
}  // namespace detail

// The subscription of an owner's handler to an event: On<&Owner::OnSomething>(this, NAME).
// The handler takes what the event carries (nothing, a float, a text, a T&, or a T* for
// OrNothing<T>); any other signature does not compile.
template <auto handler, class Kind>
Subscription On(typename detail::OwnerOf<decltype(handler)>::type* owner, EventName<Kind> name) {
    using Owner = typename detail::OwnerOf<decltype(handler)>::type;
    static_assert(
        std::is_same_v<decltype(handler), typename PayloadKind<Kind>::template Handler<Owner>>,
        "the handler does not take what the event carries");
    return Subscription(owner, *owner, name.name, [](void* target, const Payload& payload) {
        PayloadKind<Kind>::template Deliver<Owner, handler>(*static_cast<Owner*>(target), payload);
    });
}

// The subscription of an owner's handler to an event named at run time, by a text the owner
// holds: On<&Owner::OnSomething>(this, _eventName). What such an event carries is not known
// when compiling, so the handler takes nothing or the unchecked Payload.
template <auto handler>
Subscription On(typename detail::OwnerOf<decltype(handler)>::type* owner, const std::string& name) {
    using Owner = typename detail::OwnerOf<decltype(handler)>::type;
    constexpr bool takesNothing =
        std::is_same_v<decltype(handler), PayloadKind<NoPayload>::Handler<Owner>>;
    static_assert(
        takesNothing || std::is_same_v<decltype(handler), PayloadKind<Payload>::Handler<Owner>>,
        "a handler of a run-time name takes nothing or a const Payload&");
    using Kind = std::conditional_t<takesNothing, NoPayload, Payload>;
    return Subscription(owner, *owner, name, [](void* target, const Payload& payload) {
        PayloadKind<Kind>::template Deliver<Owner, handler>(*static_cast<Owner*>(target), payload);
    });
}
// The subscription reads the text at every Enable(), so it must be the owner's, not a
// temporary.
template <auto handler>
Subscription On(typename detail::OwnerOf<decltype(handler)>::type* owner,
                const std::string&& name) = delete;

}  // namespace MyUtilites
