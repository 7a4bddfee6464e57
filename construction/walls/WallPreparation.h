#pragma once

// A component beside a wall that takes the wall's bricks over before the wall starts (the
// wall raised without play groups and hides them).
class IWallPreparation {
public:
    virtual ~IWallPreparation() = default;
    virtual void PrepairBricksToAnimation() = 0;
};
