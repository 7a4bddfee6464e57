#pragma once

#include "platform/engine/Prefab.h"
#include "ui/popups/ItemSelect.h"

// An option that stands for a model, such as a piece of furniture.
class ItemSelectGameObject : public ItemSelect {
public:
    const engine::Prefab& PrefGameObject() const { return _prefGameObject; }

    engine::Prefab _prefGameObject;
};
