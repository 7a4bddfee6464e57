#pragma once

#include <string>

#include "sdk/core/Json.h"

namespace ostrel_test {

using KorvexSdk::Core::Json;

// A member that holds a list. A braced `{one}` given for a Json parameter is an array of
// `one` to GCC and a copy of `one` to Clang: either way it is the list of that one here.
inline Json AsList(Json list) {
    return list.is_array() ? list : Json::array({std::move(list)});
}

// Pieces of configuration documents, with every member present.
inline Json VariantParameter(const std::string& key, Json value, bool useDefault = false) {
    return {{"key", key}, {"value", std::move(value)}, {"use_default_value", useDefault}};
}

inline Json Variant(int id, Json percentage, Json parameters) {
    return {{"id", id},
            {"name", "v" + std::to_string(id)},
            {"percentage", std::move(percentage)},
            {"parameters", AsList(std::move(parameters))}};
}

inline Json Experiment(int id, const std::string& status, double percentage, Json variants) {
    return {{"id", id},
            {"name", "e" + std::to_string(id)},
            {"description", nullptr},
            {"status", status},
            {"new_users_only", false},
            {"percentage", percentage},
            {"variants", AsList(std::move(variants))},
            {"segments", Json::array()},
            {"performed_events", Json::array()}};
}

inline Json CountrySegment(const std::string& country) {
    return {{"id", 1},
            {"type", "string"},
            {"value", Json::array({country})},
            {"option", "device_country"},
            {"condition", "="}};
}

inline Json Condition(int id, int priority, Json segments) {
    return {{"id", id},
            {"name", "c" + std::to_string(id)},
            {"priority", priority},
            {"segments", AsList(std::move(segments))},
            {"performed_events", Json::array()}};
}

inline Json Parameter(const std::string& key, Json defaultValue,
                      Json valuesByConditions = Json::array()) {
    return {{"id", 1},
            {"key", key},
            {"value", std::move(defaultValue)},
            {"description", ""},
            {"conditions", AsList(std::move(valuesByConditions))}};
}

inline Json ValueFor(int conditionId, Json value) {
    return {{"value", std::move(value)}, {"condition_id", conditionId}};
}

inline Json Document(Json parameters, Json conditions, Json experiments) {
    return {{"remote_config",
             {{"parameters", AsList(std::move(parameters))},
              {"conditions", AsList(std::move(conditions))}}},
            {"experiments", AsList(std::move(experiments))}};
}

}  // namespace ostrel_test
