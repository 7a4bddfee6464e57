#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/Json.h"

namespace KorvexSdk::Ostrel::Utils {

using Core::Json;

// Strict readers of the configuration document's members. `what` names the object being
// read ("variant", "segment"), so the DocumentError they throw says where the document is
// wrong. Every member must be present; null is accepted only where a reader says so.
class DocumentReader {
public:
    static const Json& Object(const Json& value, std::string_view what);
    static const Json& Member(const Json& object, std::string_view name, std::string_view what);
    // Any JSON value, null included.
    static const Json& Value(const Json& object, std::string_view name, std::string_view what);
    static int32_t Int32(const Json& object, std::string_view name, std::string_view what);
    static bool Bool(const Json& object, std::string_view name, std::string_view what);
    static float Float(const Json& object, std::string_view name, std::string_view what);
    // Null reads as 0.
    static float NullableFloat(const Json& object, std::string_view name, std::string_view what);
    // Null reads as the empty string.
    static std::string String(const Json& object, std::string_view name, std::string_view what);
    static const Json& Array(const Json& object, std::string_view name, std::string_view what);
    // Null is returned as it is.
    static const Json& NullableArray(const Json& object, std::string_view name,
                                     std::string_view what);

    [[noreturn]] static void Fail(std::string_view what, std::string_view name,
                                  std::string_view problem);
};

}  // namespace KorvexSdk::Ostrel::Utils
