/*
 * Reads one parameter object, with its values by condition, and selects the default value until
 * SelectValueVariant replaces it.
 */
#include "sdk/ostrel/Parameters/Parameter.h"

#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Parameters {

using Utils::DocumentReader;

namespace {

constexpr std::string_view kWhat = "parameter";

// Keyed by condition id so that a value can be looked up for a given condition. A repeated id is
// an error because the map could keep only one of the two values.
std::map<int32_t, ParameterValueByCondition> ReadValuesByConditions(const Core::Json& data) {
    std::map<int32_t, ParameterValueByCondition> values;
    for (const Core::Json& entry : DocumentReader::Array(data, "conditions", kWhat)) {
        ParameterValueByCondition value{
            DocumentReader::Value(entry, "value", "parameter condition"),
            DocumentReader::Int32(entry, "condition_id", "parameter condition")};
        if (!values.emplace(value.ConditionId, std::move(value)).second) {
            DocumentReader::Fail(kWhat, "conditions", "holds a condition id twice");
        }
    }
    return values;
}

}  // namespace

// Members are initialised in the order the class declares them, so DefaultValue must stay declared
// before _selectedVariant, which is built from it. The origin is left at its own default,
// Kind::Default, to match.
Parameter::Parameter(const Core::Json& data)
    : Id(DocumentReader::Int32(data, "id", kWhat)),
      Key(DocumentReader::String(data, "key", kWhat)),
      DefaultValue(DocumentReader::Value(data, "value", kWhat)),
      Description(DocumentReader::String(data, "description", kWhat)),
      ValuesByConditions(ReadValuesByConditions(data)),
      _selectedVariant(DefaultValue) {}

}  // namespace KorvexSdk::Ostrel::Parameters
