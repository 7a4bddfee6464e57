#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/Async/Task.h"

namespace KorvexSdk::Core::DeviceProperties::Providers {

// The advertising id (IDFA), the device identifier (IDFV) and the SDK's own install id
// (IDFM, made once and kept in the store for the life of the install).
class DeviceIdsPropsProvider {
public:
    static constexpr std::string_view StoragePrefix = "DP_IDS";
    static constexpr std::string_view kIdfa = "IDFA";
    static constexpr std::string_view kIdfm = "IDFM";

    static std::string StoreKey(std::string_view id);
    // 16 uniform random bytes as 8-4-4-4-12 lower-case hexadecimal digits.
    static std::string NewInstallId();

    // Runs to completion without waiting.
    Task<void> CollectProps();

    // Looks the advertising id up again while it is empty.
    const std::optional<std::string>& Idfa();
    const std::optional<std::string>& Idfv() const { return _idfv; }
    const std::optional<std::string>& Idfm() const { return _idfm; }

private:
    void CollectIdfm();
    void CollectIdfa();

    std::optional<std::string> _idfa;
    std::optional<std::string> _idfv;
    std::optional<std::string> _idfm;
};

}  // namespace KorvexSdk::Core::DeviceProperties::Providers
