#pragma once

#include "sdk/core/Json.h"

namespace KorvexSdk::Ostrel::Parameters {

// The value a parameter has in this run, as the document gave it, converted only when read.
class ParameterVariant {
  public:
    explicit ParameterVariant(Core::Json value) : _value(std::move(value)) {}

    const Core::Json& Value() const { return _value; }

  private:
    Core::Json _value;
};

}  // namespace KorvexSdk::Ostrel::Parameters
