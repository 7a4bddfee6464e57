#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Parameters/ParameterValueByCondition.h"
#include "sdk/ostrel/Parameters/ParameterVariant.h"

namespace KorvexSdk::Ostrel::Parameters {

// Where a parameter's selected value came from: its default, a fitting condition, or the
// variant of an experiment the user is in.
struct ValueOrigin {
    enum class Kind { Default, Condition, Experiment };
    Kind kind = Kind::Default;
    int32_t conditionId = 0;
    int32_t experimentId = 0;
    int32_t variantId = 0;

    static ValueOrigin Condition(int32_t id) { return {Kind::Condition, id, 0, 0}; }
    static ValueOrigin Experiment(int32_t experiment, int32_t variant) {
        return {Kind::Experiment, 0, experiment, variant};
    }
};

// One remote parameter: {"id", "key", "value", "description", "conditions"}. It starts with
// its default value selected; conditions and experiments select others.
class Parameter {
public:
    // Throws DocumentError when a member is missing or of the wrong type, or when a
    // condition id occurs twice.
    explicit Parameter(const Core::Json& data);

    int32_t Id;
    std::string Key;
    Core::Json DefaultValue;
    std::string Description;
    std::map<int32_t, ParameterValueByCondition> ValuesByConditions;

    const ParameterVariant& SelectedVariant() const { return _selectedVariant; }
    const ValueOrigin& SelectedOrigin() const { return _selectedOrigin; }
    void SelectValueVariant(Core::Json value, ValueOrigin origin = {}) {
        _selectedVariant = ParameterVariant(std::move(value));
        _selectedOrigin = origin;
    }

private:
    ParameterVariant _selectedVariant;
    ValueOrigin _selectedOrigin;
};

}  // namespace KorvexSdk::Ostrel::Parameters
