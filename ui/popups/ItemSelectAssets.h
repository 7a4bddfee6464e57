#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/popups/ItemSelect.h"

// Owns the options content makes for a scene: they live as long as the object holding this
// component, so the choices that point at them stay valid while their scene is loaded.
class ItemSelectAssets : public engine::Component {
public:
    template <class T, class... Args>
    T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<ItemSelect, T>, "options derive from ItemSelect");
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *item;
        _items.push_back(std::move(item));
        return added;
    }

    int Count() const { return static_cast<int>(_items.size()); }

private:
    std::vector<std::unique_ptr<ItemSelect>> _items;
};
