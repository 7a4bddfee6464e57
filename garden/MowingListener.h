#pragma once

class Grass;

// What the mowing phase hears from the parts of its job: each tuft the mower cuts, and the
// marker grid's word that the lawn is done. They know only this, so they do not depend on
// the phase that in turn reaches for them.
class MowingListener {
public:
    virtual void CallbackDestroyGras(Grass* grass) = 0;
    virtual void CallEndPhase() = 0;

protected:
    ~MowingListener() = default;
};
