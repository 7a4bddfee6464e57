#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/Json.h"

namespace KorvexSdk::Core::Utils {

// Reads a JSON object member by member, in document order, handing each (key, value) to
// member without building the whole object first. A queue of many thousands of entries
// loads in time linear in its size this way; an ordered object that is built whole
// compares every new key with all earlier ones. Throws Json::parse_error for text that is
// not JSON and std::runtime_error when it is not an object or is nested deeper than
// kMaxJsonDepth.
void ReadObjectMembers(std::string_view text,
                       const std::function<void(std::string&& key, Json&& value)>& member);

// Appends a member without looking for an earlier one of the same key: for writers whose
// keys are unique by construction, so that writing stays linear too.
inline void AppendUniqueMember(Json& object, std::string key, Json value) {
    Json::object_t& members = object.get_ref<Json::object_t&>();
    static_cast<Json::object_t::Container&>(members).emplace_back(std::move(key), std::move(value));
}

}  // namespace KorvexSdk::Core::Utils
