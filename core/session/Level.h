#pragma once

#include <vector>

#include "core/session/Land.h"
#include "platform/engine/Component.h"

// The level object: every plot of the game, in order. Plots up to the saved level number
// are shown, later ones hidden.
class Level : public engine::Component {
public:
    int CountLands() const { return static_cast<int>(_lands.size()); }
    void LoadLand();

    void Awake() override;
    void Start() override;

    // When 0 or more, forces the saved level number to it at every start.
    int _debugLevel = -1;
    std::vector<Land*> _lands;
};
