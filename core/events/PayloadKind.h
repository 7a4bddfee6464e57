#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "core/events/EventName.h"
#include "core/events/Payload.h"

namespace MyUtilites {

// How each payload kind reaches a handler and how an emitter's argument is boxed for it.
template <class Kind>
struct PayloadKind {
    template <class Owner>
    using Handler = void (Owner::*)(Kind&);
    template <class Owner, auto handler>
    static void Deliver(Owner& owner, const Payload& payload) {
        if (Kind* value = payload.As<Kind>()) (owner.*handler)(*value);
    }
    template <class Arg>
    static Payload Box(Arg& value) {
        static_assert(std::is_base_of_v<Kind, Arg>, "the event carries another payload");
        if constexpr (std::is_base_of_v<engine::Object, Arg>) {
            return Payload(value);
        } else {
            return Payload::Record(value);
        }
    }
};

template <>
struct PayloadKind<NoPayload> {
    template <class Owner>
    using Handler = void (Owner::*)();
    template <class Owner, auto handler>
    static void Deliver(Owner& owner, const Payload&) {
        (owner.*handler)();
    }
};

template <>
struct PayloadKind<float> {
    template <class Owner>
    using Handler = void (Owner::*)(float);
    template <class Owner, auto handler>
    static void Deliver(Owner& owner, const Payload& payload) {
        if (const auto number = payload.Number()) (owner.*handler)(*number);
    }
    static Payload Box(float number) { return Payload(number); }
};

template <>
struct PayloadKind<std::string> {
    template <class Owner>
    using Handler = void (Owner::*)(const std::string&);
    template <class Owner, auto handler>
    static void Deliver(Owner& owner, const Payload& payload) {
        if (const std::string* text = payload.Text()) (owner.*handler)(*text);
    }
    static Payload Box(std::string text) { return Payload::Text(std::move(text)); }
};

template <class T>
struct PayloadKind<OrNothing<T>> {
    template <class Owner>
    using Handler = void (Owner::*)(T*);
    template <class Owner, auto handler>
    static void Deliver(Owner& owner, const Payload& payload) {
        (owner.*handler)(payload.As<T>());
    }
    template <class Arg>
    static Payload Box(Arg& value) {
        return PayloadKind<T>::Box(value);
    }
};

template <>
struct PayloadKind<Payload> {
    template <class Owner>
    using Handler = void (Owner::*)(const Payload&);
    template <class Owner, auto handler>
    static void Deliver(Owner& owner, const Payload& payload) {
        (owner.*handler)(payload);
    }
    static Payload Box(Payload payload) { return payload; }
};

// Whether an event of the kind may be emitted bare.
template <class Kind>
inline constexpr bool kMayBeBare = false;
template <>
inline constexpr bool kMayBeBare<NoPayload> = true;
template <>
inline constexpr bool kMayBeBare<Payload> = true;
template <class T>
inline constexpr bool kMayBeBare<OrNothing<T>> = true;

}  // namespace MyUtilites
