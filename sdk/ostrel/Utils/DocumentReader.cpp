/*
 * Looks up members of JSON objects and checks their types, turning each mismatch into a
 * DocumentError that names the place. The typed readers build on Value, which requires presence,
 * or on Member, which also refuses null. Objects and arrays are returned by reference into the
 * document, so it must outlive them.
 */
#include "sdk/ostrel/Utils/DocumentReader.h"

#include <limits>

#include "sdk/ostrel/Utils/DocumentError.h"

namespace KorvexSdk::Ostrel::Utils {

// Ends by throwing and never returns, which callers rely on to go on without a check. For example,
// "condition", "id" and "is missing" give: configuration document: condition member "id" is
// missing. An empty name leaves out the member part.
void DocumentReader::Fail(std::string_view what, std::string_view name, std::string_view problem) {
    std::string message = "configuration document: ";
    message += what;
    if (!name.empty()) {
        message += " member \"";
        message += name;
        message += "\"";
    }
    message += " ";
    message += problem;
    throw DocumentError(message);
}

const Json& DocumentReader::Object(const Json& value, std::string_view what) {
    if (!value.is_object()) {
        Fail(what, {}, "is not an object");
    }
    return value;
}

const Json& DocumentReader::Member(const Json& object, std::string_view name,
                                   std::string_view what) {
    const Json& value = Value(object, name, what);
    if (value.is_null()) {
        Fail(what, name, "is null");
    }
    return value;
}

const Json& DocumentReader::Value(const Json& object, std::string_view name,
                                  std::string_view what) {
    // Object runs first, because find on a JSON value that is not an object would not report this
    // error.
    const auto found = Object(object, what).find(name);
    if (found == object.end()) {
        Fail(what, name, "is missing");
    }
    return *found;
}

int32_t DocumentReader::Int32(const Json& object, std::string_view name, std::string_view what) {
    const Json& value = Member(object, name, what);
    // Unsigned values are tested first because is_number_integer is true for them too, and reading
    // a huge one as int64_t could wrap: 18446744073709551615 would pass as -1.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            return static_cast<int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(number);
        }
    }
    // Out-of-range integers end up here along with other types; a number written as 1.0 is a float
    // and is refused too.
    Fail(what, name, "is not a 32-bit integer");
}

bool DocumentReader::Bool(const Json& object, std::string_view name, std::string_view what) {
    const Json& value = Member(object, name, what);
    if (!value.is_boolean()) {
        Fail(what, name, "is not a bool");
    }
    return value.get<bool>();
}

float DocumentReader::Float(const Json& object, std::string_view name, std::string_view what) {
    const Json& value = Member(object, name, what);
    if (!value.is_number()) {
        Fail(what, name, "is not a number");
    }
    return value.get<float>();
}

float DocumentReader::NullableFloat(const Json& object, std::string_view name,
                                    std::string_view what) {
    // Only null turns into 0; a missing member throws in Value, and any other type throws in
    // Float.
    return Value(object, name, what).is_null() ? 0.0f : Float(object, name, what);
}

std::string DocumentReader::String(const Json& object, std::string_view name,
                                   std::string_view what) {
    const Json& value = Value(object, name, what);
    // Null and empty text are indistinguishable to the caller.
    if (value.is_null()) {
        return {};
    }
    if (!value.is_string()) {
        Fail(what, name, "is not a string");
    }
    return value.get<std::string>();
}

const Json& DocumentReader::Array(const Json& object, std::string_view name,
                                  std::string_view what) {
    const Json& value = Member(object, name, what);
    if (!value.is_array()) {
        Fail(what, name, "is not an array");
    }
    return value;
}

const Json& DocumentReader::NullableArray(const Json& object, std::string_view name,
                                          std::string_view what) {
    const Json& value = Value(object, name, what);
    // Null is handed back as it is, not as an empty array, so a caller can tell the two apart.
    return value.is_null() ? value : Array(object, name, what);
}

}  // namespace KorvexSdk::Ostrel::Utils
