#pragma once

#include <string>
#include <utility>

#include "platform/engine/render/Color.h"
#include "ui/popups/ItemSelect.h"

// An option that stands for a colour, such as a roof colour.
class ItemSelectColor : public ItemSelect {
public:
    ItemSelectColor() = default;
    ItemSelectColor(std::string keyEvent, std::string iconPreview, const engine::Color& color)
        : ItemSelect(std::move(keyEvent), std::move(iconPreview)), _color(color) {}

    const engine::Color& Color() const { return _color; }

    engine::Color _color{1.0f};
};
