#include "sdk/core/DeviceProperties/Providers/LocalePropsProvider.h"

#include <algorithm>
#include <cctype>

#include "platform/device/InstalledDeviceFacts.h"

namespace KorvexSdk::Core::DeviceProperties::Providers {

void LocalePropsProvider::CollectProps() {
    CollectLocaleCode();
    CollectCountryCode();
}

void LocalePropsProvider::CollectLocaleCode() {
    _localeCode = platform::InstalledDeviceFacts().Locale().language;
    if (_localeCode) {
        // The lambda takes unsigned char because std::tolower is undefined for negative values
        // other than EOF.
        std::transform(_localeCode->begin(), _localeCode->end(), _localeCode->begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
}

void LocalePropsProvider::CollectCountryCode() {
    _countryCode = platform::InstalledDeviceFacts().Locale().country;
}

}  // namespace KorvexSdk::Core::DeviceProperties::Providers
