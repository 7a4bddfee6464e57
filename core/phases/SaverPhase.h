#pragma once

#include <string>

#include "core/phases/SwitcherObject.h"
#include "platform/engine/Component.h"

// Remembers that the phase on its object is complete, under its plot's id + its key.
class SaverPhase : public engine::Component {
public:
    // The store key of the completion flag.
    std::string Key() const { return _idLand + _key; }

    void Init();
    void Save();
    bool Load();
    void DeleteSave();
    void SetForceCompletedPhase();

    std::string _key;
    SwitcherObject* _switcher = nullptr;

private:
    bool _initialized = false;
    bool _didToggleObjects = false;
    std::string _idLand;
};
