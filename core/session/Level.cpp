#include "core/session/Level.h"

#include <string>

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/saves/Saves.h"
#include "platform/log/Log.h"

using MyUtilites::Saves::Saves;

namespace {

// A saved number below 0 is no plot and no street: it is said, and building goes on from
// the first, rather than showing no plot at all.
void RepairNegative(MyUtilites::Saves::PrefsInt& saved, const char* what) {
    if (saved.Value() >= 0) return;
    platform::Log::Warning("the saved " + std::string(what) + " number " +
                           std::to_string(saved.Value()) + " (\"" + saved.Key() +
                           "\") is below 0: building goes on from the first " + what);
    saved.SetValue(0);
}

}  // namespace

void Level::Awake() {
    if (_debugLevel >= 0) Saves::CurrentLevel().SetValue(_debugLevel);
    RepairNegative(Saves::CurrentLevel(), "plot");
    RepairNegative(Saves::CurrentStreet(), "street");
    _street = Saves::CurrentStreet().Value();
    for (Land* land : _lands) {
        if (land == nullptr) continue;
        land->BuildOnStreet(_street);
        land->ForgetLongFinishedStreets();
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
