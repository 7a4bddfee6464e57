#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Parameters/ParameterValueByCondition.h"
#include "sdk/ostrel/Parameters/ParameterVariant.h"

namespace KorvexSdk::Ostrel::Parameters {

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
    void SelectValueVariant(Core::Json value) {
        _selectedVariant = ParameterVariant(std::move(value));
    }

  private:
    ParameterVariant _selectedVariant;
};

}  // namespace KorvexSdk::Ostrel::Parameters
