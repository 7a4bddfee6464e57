#pragma once

#include "core/phases/BuildPhase.h"
#include "platform/engine/GameObject.h"

class BuildingManager;

// The phases of the current plot that run now: its live top-level phase, and from it down
// through each phase's current sub-phase, for as long as the phase's object is active and
// the phase not complete. What the player's finger works on belongs to the deepest of them;
// whoever serves that work (the built-in player, the job progress display, the tests) asks
// here for the component it needs.

// The building manager of the plot being built, or none.
BuildingManager* CurrentPlotManager();

// The top-level phase of the plot being built running now, or none.
BuildPhase* LiveTopPhase();

// A phase of the live chain: its object active and the phase not complete.
bool IsLivePhase(BuildPhase* phase);

// The deepest live phase, or none.
BuildPhase* DeepestLivePhase();

// The component of type T (a class or an interface) on the object of the deepest live phase
// that has one, or none.
template <class T>
T* LiveComponent() {
    T* deepest = nullptr;
    for (BuildPhase* phase = LiveTopPhase(); IsLivePhase(phase);
         phase = phase->CurrentNodePhase()) {
        if (T* found = phase->GetGameObject().GetComponent<T>()) deepest = found;
    }
    return deepest;
}
