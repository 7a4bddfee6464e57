#include "core/phases/SaverPhase.h"

#include "core/session/Land.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"

void SaverPhase::Init() {
    if (_initialized) return;
    _initialized = true;
    if (const Land* land = GetGameObject().GetComponentInParent<Land>()) _idLand = land->ID();
    if (_switcher == nullptr)
        _switcher = GetGameObject().GetComponentInChildren<SwitcherObject>(true);
    if (_key.empty()) {
        platform::Log::Error("key saver phase is empty: " + GetGameObject().Name() + "   " +
                             std::to_string(GetGameObject().InstanceId()));
    }
}

void SaverPhase::Save() {
    Init();
    // A finished phase is progress a player would lose to a crash within the store's own
    // delay: it goes to the file now, on the store's thread, so the frame does not wait for
    // the disk.
    platform::SettingsStore& store = platform::Settings();
    store.SetInt(Key(), 1);
    store.PersistSoon();
}

bool SaverPhase::Load() {
    Init();
    const auto& store = platform::Settings();
    const bool saved = store.HasKey(Key()) && store.GetInt(Key()) == 1;
    if (saved && !_didToggleObjects && _switcher != nullptr) {
        _didToggleObjects = true;
        SetForceCompletedPhase();
    }
    return saved;
}

void SaverPhase::DeleteSave() {
    Init();
    platform::Settings().SetInt(Key(), 0);
}

void SaverPhase::SetForceCompletedPhase() {
    if (_switcher != nullptr) _switcher->Switch(Enabled());
}
