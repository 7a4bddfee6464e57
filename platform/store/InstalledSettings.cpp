#include <stdexcept>

#include "platform/store/SettingsStore.h"

namespace platform {
namespace {

// The game calls these from its main thread only, like the store itself.
SettingsStore* installedStore = nullptr;
uint64_t installations = 0;

}  // namespace

SettingsStore& Settings() {
    if (installedStore == nullptr) {
        throw std::logic_error(
            "Settings() was called with no settings store installed: the application installs "
            "one at start-up, and a test installs its own with ScopedSettings");
    }
    return *installedStore;
}

bool HasSettings() {
    return installedStore != nullptr;
}

ScopedSettings::ScopedSettings(SettingsStore& store) : _previous(installedStore) {
    installedStore = &store;
    ++installations;
}

ScopedSettings::~ScopedSettings() {
    // Going back to the previous store is a change of store too for caches built meanwhile.
    installedStore = _previous;
    ++installations;
}

uint64_t SettingsGeneration() {
    return installations;
}

}  // namespace platform
