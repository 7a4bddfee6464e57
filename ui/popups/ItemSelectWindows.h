#pragma once

#include "platform/engine/Prefab.h"
#include "ui/popups/ItemSelect.h"

// An exterior style: the models of the house's windows, small windows and doors.
class ItemSelectWindows : public ItemSelect {
public:
    const engine::Prefab& PrefWindow() const { return prefWindow; }
    const engine::Prefab& PrefSmallWindow() const { return prefSmallWindow; }
    const engine::Prefab& PrefDoor() const { return prefDoor; }

    engine::Prefab prefWindow;
    engine::Prefab prefSmallWindow;
    engine::Prefab prefDoor;
};
