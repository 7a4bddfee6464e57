#include "core/phases/LivePhase.h"

#include <vector>

#include "core/phases/BuildingManager.h"
#include "core/saves/Saves.h"
#include "core/session/GameManager.h"

BuildingManager* CurrentPlotManager() {
    const GameManager* game = GameManager::Instance();
    const Level* level = game != nullptr ? game->CurrentLevel() : nullptr;
    if (level == nullptr) return nullptr;
    const int index = MyUtilites::Saves::Saves::CurrentLevel().Value();
    if (index < 0 || index >= level->CountLands()) return nullptr;
    const Land* land = level->_lands[static_cast<size_t>(index)];
    return land != nullptr && land->IsAlive() ? land->GetComponent<BuildingManager>() : nullptr;
}

BuildPhase* LiveTopPhase() {
    const BuildingManager* manager = CurrentPlotManager();
    if (manager == nullptr) return nullptr;
    // The one NextPhase started last, or the first one, which the manager starts without
    // recording it.
    if (BuildPhase* current = manager->CurrentPhase()) return current;
    const std::vector<BuildPhase*>& left = manager->PhasesNotCompleted();
    return left.empty() ? nullptr : left.front();
}

bool IsLivePhase(BuildPhase* phase) {
    return phase != nullptr && phase->GetGameObject().ActiveInHierarchy() && !phase->IsCompleted();
}

BuildPhase* DeepestLivePhase() {
    BuildPhase* deepest = nullptr;
    for (BuildPhase* phase = LiveTopPhase(); IsLivePhase(phase);
         phase = phase->CurrentNodePhase()) {
        deepest = phase;
    }
    return deepest;
}
