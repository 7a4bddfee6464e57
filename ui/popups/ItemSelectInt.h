#pragma once

#include <string>
#include <utility>

#include "ui/popups/ItemSelect.h"

// An option that stands for a number, such as a tool skin.
class ItemSelectInt : public ItemSelect {
public:
    ItemSelectInt() = default;
    ItemSelectInt(std::string keyEvent, std::string iconPreview, int value)
        : ItemSelect(std::move(keyEvent), std::move(iconPreview)), _value(value) {}

    int Value() const { return _value; }

    int _value = 0;
};
