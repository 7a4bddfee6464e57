#pragma once

#include "platform/engine/GameObject.h"

namespace content::models {

// A spade about 0.9 tall, standing on its blade's tip at the origin, the blade facing +z.
struct ShovelParts {
    engine::GameObject* root = nullptr;
    // Turns about the blade's tip as it digs (its child "Spade" is the model).
    engine::GameObject* pivot = nullptr;
};
ShovelParts Shovel(engine::GameObject& parent);

// A watering can about 0.35 tall, standing on the origin, its spout towards +x.
struct WaterCanParts {
    engine::GameObject* root = nullptr;
    // Tips the can forward to pour (its child "Can" is the model).
    engine::GameObject* pivot = nullptr;
    // The rose at the spout's end, where water falls from, facing down and out.
    engine::GameObject* rose = nullptr;
};
WaterCanParts WaterCan(engine::GameObject& parent);

}  // namespace content::models
