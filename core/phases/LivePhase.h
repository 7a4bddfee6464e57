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

// The component of type T on the object of `phase` or of a live phase below it, the deepest
// that has one: asked from the deepest up, as the built-in player and the progress display
// ask every frame and a search through an object's components is a cast for each.
template <class T>
T* LiveComponentFrom(BuildPhase* phase) {
    if (!IsLivePhase(phase)) return nullptr;
    if (T* deeper = LiveComponentFrom<T>(phase->CurrentNodePhase())) return deeper;
    return phase->GetGameObject().GetComponent<T>();
}

// The component of type T (a class or an interface) on the object of the deepest live phase
// that has one, or none.
template <class T>
T* LiveComponent() {
    return LiveComponentFrom<T>(LiveTopPhase());
}
