#pragma once

#include <optional>
#include <string>

namespace KorvexSdk::Core::DeviceProperties::Providers {

// Language (lower-cased) and country (as the platform gives it) of the configured locale.
class LocalePropsProvider {
public:
    void CollectProps();
    void CollectLocaleCode();
    void CollectCountryCode();

    const std::optional<std::string>& LocaleCode() const { return _localeCode; }
    const std::optional<std::string>& CountryCode() const { return _countryCode; }

private:
    std::optional<std::string> _localeCode;
    std::optional<std::string> _countryCode;
};

}  // namespace KorvexSdk::Core::DeviceProperties::Providers
