#include "sdk/core/DeviceProperties/Providers/DeviceIdsPropsProvider.h"

#include <exception>
#include <random>

#include "platform/device/InstalledDeviceFacts.h"
#include "platform/log/Log.h"
#include "sdk/core/Utils/Storage.h"

namespace KorvexSdk::Core::DeviceProperties::Providers {

using Utils::Storage;

std::string DeviceIdsPropsProvider::StoreKey(std::string_view id) {
    return std::string(StoragePrefix) + "/" + std::string(id);
}

std::string DeviceIdsPropsProvider::NewInstallId() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> byte(0, 255);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // A dash goes in before bytes 4, 6, 8 and 10, which gives 32 digits and 4 dashes, 36
        // characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id += '-';
        }
        const int value = byte(generator);
        // High half first: 171 gives 10 and 11, written "ab".
        id += kHex[value >> 4];
        id += kHex[value & 0x0F];
    }
    return id;
}

Task<void> DeviceIdsPropsProvider::CollectProps() {
    _idfv = platform::InstalledDeviceFacts().DeviceUniqueIdentifier();
    CollectIdfm();
    CollectIdfa();
    // Makes this a coroutine, so an exception thrown above is kept in the task and not thrown at
    // the caller.
    co_return;
}

const std::optional<std::string>& DeviceIdsPropsProvider::Idfa() {
    if (!_idfa || _idfa->empty()) {
        CollectIdfa();
    }
    return _idfa;
}

void DeviceIdsPropsProvider::CollectIdfm() {
    std::string stored = Storage::GetString(StoreKey(kIdfm));
    if (stored.empty()) {
        stored = NewInstallId();
        Storage::SetString(StoreKey(kIdfm), stored);
    }
    _idfm = std::move(stored);
}

void DeviceIdsPropsProvider::CollectIdfa() {
    _idfa = Storage::GetString(StoreKey(kIdfa));
    if (!_idfa->empty()) {
        return;
    }
    // When the platform throws, _idfa keeps the empty string read above, so the next Idfa call
    // tries again.
    try {
        _idfa = platform::InstalledDeviceFacts().AdvertisingId();
    } catch (const std::exception& error) {
        platform::Log::Info(error.what());
    }
}

}  // namespace KorvexSdk::Core::DeviceProperties::Providers
