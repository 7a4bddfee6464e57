#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

// The level label: "LEVEL: " and the saved level counted from 1, redrawn whenever the saved
// level changes.
class LevelNumberText : public engine::Component {
public:
    static constexpr std::string_view LEVEL = "LEVEL: ";

    void Start() override;
    void OnDestroy() override;

    engine::Text* _text = nullptr;

private:
    void OnLevelChanged(int32_t level);
    void Draw(int32_t level);

    bool _subscribed = false;
};
