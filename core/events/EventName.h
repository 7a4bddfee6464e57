#pragma once

#include <string_view>

namespace MyUtilites {

class Payload;

// What an event carries, told by the type its name is declared with:
//   NoPayload      nothing;
//   float          a number (progress fractions);
//   std::string    a text;
//   OrNothing<T>   an object of T, or nothing (events some emitters send bare);
//   Payload        anything, unchecked (names whose listeners still unbox by hand);
//   any other T    an object or record of T.
struct NoPayload {};
template <class T>
struct OrNothing {};

// An event's name with its payload kind: the bus carries the same text, and a typed emitter
// or listener of the wrong kind fails to compile. Reads as the plain name wherever a name
// is wanted.
template <class Kind>
struct EventName {
    std::string_view name;

    constexpr operator std::string_view() const { return name; }
};

}  // namespace MyUtilites
