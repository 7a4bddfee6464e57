#pragma once

#include <array>
#include <cstring>
#include <type_traits>

#include "platform/engine/Object.h"

namespace MyUtilites {

// A method of an owner, callable with one argument. Two callbacks are equal when owner and
// method are equal, so one built anew from the same owner and method matches an earlier
// one for removal. When the owner is an engine object, the callback knows when it is gone.
template <class Arg>
class Callback {
public:
    template <class Owner>
    static Callback Bind(Owner* owner, void (Owner::*method)(Arg)) {
        Callback c = Unwatched(owner, method);
        if constexpr (std::is_base_of_v<engine::Object, Owner>) c.WatchLifeOf(*owner);
        return c;
    }
    // For an owner that lives inside an engine object (a member of a component): the
    // callback is dead once that object is.
    template <class Owner>
    static Callback Bind(Owner* owner, void (Owner::*method)(Arg), const engine::Object& host) {
        Callback c = Unwatched(owner, method);
        c.WatchLifeOf(host);
        return c;
    }

    // A callback made without an owner and method calls nothing.
    bool Empty() const { return _invoke == nullptr; }
    bool OwnerAlive() const { return *_ownerAlive; }
    void operator()(Arg arg) const { _invoke(_owner, _method, arg); }

    bool operator==(const Callback& other) const {
        return _owner == other._owner && _invoke == other._invoke && _method == other._method;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class Owner>
    static Callback Unwatched(Owner* owner, void (Owner::*method)(Arg)) {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer too large");
        Callback c;
        c._owner = owner;
        std::memcpy(c._method.data(), &method, sizeof(method));
        c._invoke = &Invoke<Owner>;
        return c;
    }
    void WatchLifeOf(const engine::Object& object) {
        _watch = object.Watch();
        _ownerAlive = _watch.Flag();
    }

    template <class Owner>
    static void Invoke(void* owner, const MethodBytes& bytes, Arg arg) {
        void (Owner::*method)(Arg);
        std::memcpy(&method, bytes.data(), sizeof(method));
        (static_cast<Owner*>(owner)->*method)(arg);
    }

    // What a call reads comes first, so that a list of callbacks is walked a line at a time.
    void (*_invoke)(void*, const MethodBytes&, Arg) = nullptr;
    void* _owner = nullptr;
    // The owner's life flag, kept valid by _watch; an owner that is no engine object lives
    // as long as the callback.
    const bool* _ownerAlive = &kAlwaysAlive;
    MethodBytes _method{};
    engine::LifeWatch _watch;

    static constexpr bool kAlwaysAlive = true;
};

}  // namespace MyUtilites
