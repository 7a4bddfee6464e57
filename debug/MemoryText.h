#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

// The process's resident memory, rewritten once a second of game time: "RSS 212 MB".
class MemoryText : public engine::Component {
public:
    void Start() override;
    void Update() override;

    engine::Text* _text = nullptr;

private:
    void Show();

    float _untilNext = 0.0f;
};
