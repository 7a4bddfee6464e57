/*
 * Keeps named values in one map per kind and passes them to a callback as JSON values. A setter
 * adds or replaces within its own map only, so one name can hold, say, an int and a string at
 * once, and GetObjectData then writes that name twice.
 */
#include "sdk/core/Utils/SerializableDataSet.h"

namespace KorvexSdk::Core::Utils {
namespace {

template <typename Map>
void WriteAll(const Map& map, const std::function<void(std::string_view, const Json&)>& write) {
    // std::map iterates in name order, so the output does not depend on the order of the Set
    // calls.
    for (const auto& [name, value] : map) {
        write(name, Json(value));
    }
}

}  // namespace

SerializableDataSet& SerializableDataSet::SetBool(const std::string& name, bool value) {
    _bools[name] = value;
    return *this;
}

SerializableDataSet& SerializableDataSet::SetInt(const std::string& name, int32_t value) {
    _ints[name] = value;
    return *this;
}

SerializableDataSet& SerializableDataSet::SetFloat(const std::string& name, float value) {
    _floats[name] = value;
    return *this;
}

SerializableDataSet& SerializableDataSet::SetString(const std::string& name, std::string value) {
    _strings[name] = std::move(value);
    return *this;
}

bool SerializableDataSet::GetBool(const std::string& name) const {
    return _bools.at(name);
}

int32_t SerializableDataSet::GetInt(const std::string& name) const {
    return _ints.at(name);
}

float SerializableDataSet::GetFloat(const std::string& name) const {
    return _floats.at(name);
}

// The reference points into the map, so a later SetString of the same name changes the text behind
// it.
const std::string& SerializableDataSet::GetString(const std::string& name) const {
    return _strings.at(name);
}

void SerializableDataSet::GetObjectData(
    const std::function<void(std::string_view, const Json&)>& write) const {
    WriteAll(_ints, write);
    WriteAll(_floats, write);
    WriteAll(_bools, write);
    WriteAll(_strings, write);
}

}  // namespace KorvexSdk::Core::Utils
