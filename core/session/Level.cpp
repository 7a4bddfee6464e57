#include "core/session/Level.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/saves/Saves.h"

using MyUtilites::Saves::Saves;

void Level::Awake() {
    if (_debugLevel >= 0) Saves::CurrentLevel().SetValue(_debugLevel);
}

void Level::Start() {
    LoadLand();
    MyUtilites::EventManager::EmitEvent(EventNames::LEVEL_DID_LOAD);
}

void Level::LoadLand() {
    const int current = Saves::CurrentLevel().Value();
    for (int i = 0; i < CountLands(); ++i) {
        if (Land* land = _lands[static_cast<size_t>(i)]; land != nullptr && land->IsAlive()) {
            land->SetState(current >= i);
        }
    }
}
