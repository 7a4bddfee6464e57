#pragma once

#include <vector>

#include "core/session/Land.h"
#include "platform/engine/Component.h"

namespace engine {
class VirtualCamera;
}

// The level object: every plot of the street, in order. Plots up to the saved level number
// are shown, later ones hidden. A level is built for one building of the street (the saved
// street number when it wakes); a street built anew is a new level.
class Level : public engine::Component {
public:
    int CountLands() const { return static_cast<int>(_lands.size()); }
    void LoadLand();

    // Which building of the street this level is.
    int Street() const { return _street; }
    // The plot whose phases are being built: the one at the saved level number, while the
    // saved street is this level's; none once the street is finished.
    Land* PlotBeingBuilt() const;

    void Awake() override;
    void Start() override;

    // When 0 or more, forces the saved level number to it at every start.
    int _debugLevel = -1;
    std::vector<Land*> _lands;
    // The whole street, shown when its last plot is finished; may be none.
    engine::VirtualCamera* _streetView = nullptr;

private:
    int _street = 0;
};
