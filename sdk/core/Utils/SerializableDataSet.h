#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sdk/core/Json.h"

namespace KorvexSdk::Core::Utils {

// A bag of named bool, integer, float and string values, one map per kind.
class SerializableDataSet {
public:
    SerializableDataSet& SetBool(const std::string& name, bool value);
    SerializableDataSet& SetInt(const std::string& name, int32_t value);
    SerializableDataSet& SetFloat(const std::string& name, float value);
    SerializableDataSet& SetString(const std::string& name, std::string value);

    // Throw std::out_of_range when the name has no value of that kind.
    bool GetBool(const std::string& name) const;
    int32_t GetInt(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    const std::string& GetString(const std::string& name) const;

    // The serialisation hook: every entry as a (name, value) pair, all integers first, then
    // the floats, the bools and the strings.
    void GetObjectData(const std::function<void(std::string_view, const Json&)>& write) const;

private:
    std::map<std::string, bool> _bools;
    std::map<std::string, int32_t> _ints;
    std::map<std::string, float> _floats;
    std::map<std::string, std::string> _strings;
};

}  // namespace KorvexSdk::Core::Utils
