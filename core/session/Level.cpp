/*
 * Ties the plots to the saved progress. Awake fixes which building of the street this level stands
 * for and hands that number to the plots; Start then shows or hides them and announces the level
 * last, so listeners find the plots already set.
 */
#include "core/session/Level.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/saves/Saves.h"

using MyUtilites::Saves::Saves;

void Level::Awake() {
    if (_debugLevel >= 0) Saves::CurrentLevel().SetValue(_debugLevel);
    _street = Saves::CurrentStreet().Value();
    for (Land* land : _lands) {
        if (land != nullptr) land->BuildOnStreet(_street);
    }
}

void Level::Start() {
    LoadLand();
    MyUtilites::EventManager::EmitEvent(EventNames::LEVEL_DID_LOAD);
}

void Level::LoadLand() {
    const int current = Saves::CurrentLevel().Value();
    for (int i = 0; i < CountLands(); ++i) {
        if (Land* land = _lands[static_cast<size_t>(i)]; land != nullptr && land->IsAlive()) {
            // With a saved number of 2, plots 0, 1 and 2 are shown and the later ones hidden.
            land->SetState(current >= i);
        }
    }
}

Land* Level::PlotBeingBuilt() const {
    const int current = Saves::CurrentLevel().Value();
    if (_street != Saves::CurrentStreet().Value() || current < 0 || current >= CountLands()) {
        return nullptr;
    }
    Land* land = _lands[static_cast<size_t>(current)];
    return land != nullptr && land->IsAlive() ? land : nullptr;
}
