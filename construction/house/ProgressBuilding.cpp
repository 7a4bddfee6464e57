#include "construction/house/ProgressBuilding.h"

#include <nlohmann/json.hpp>

#include "core/saves/Saves.h"
#include "core/session/GameConfig.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"

namespace {

struct LoadedRecord {
    std::optional<CommonDataProgressBuilding> record;
};

// A faked list is padded to this many entries with copies of its first.
constexpr size_t kFakeEntries = 5;

const std::vector<int>* FakeProgress() {
    const GameConfig* config = GameConfig::Instance();
    // An empty list counts as no fake, which also guarantees that the padding in GetData has a
    // first entry to copy.
    if (config == nullptr || config->FakeProgressSave().empty()) return nullptr;
    return &config->FakeProgressSave();
}

CommonDataProgressBuilding Parse(const std::string& text) {
    CommonDataProgressBuilding record;
    // The last argument turns exceptions off: broken text yields a discarded value, which fails
    // the object test below.
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object() || !stored.contains("levelsDataBuild")) {
        platform::Log::Error("KEY_BUILDING holds no building record; starting an empty one");
        return record;
    }
    for (const nlohmann::json& level : stored["levelsDataBuild"]) {
        DataLevelProgressBuilding entry;
        if (level.is_object() && level.contains("collectBricks")) {
            for (const nlohmann::json& count : level["collectBricks"]) {
                // Entries that are not integers are dropped, so [3, "x", 5] becomes [3, 5].
                if (count.is_number_integer()) entry.collectBricks.push_back(count.get<int>());
            }
        }
        // Added even when the level was malformed, because the position in the list is the level
        // number and skipping one would shift all later levels.
        record.levelsDataBuild.push_back(std::move(entry));
    }
    return record;
}

}  // namespace

void ProgressBuilding::Load() {
    platform::SettingsStore& store = platform::Settings();
    if (!store.HasKey(KEY_BUILDING)) {
        Loaded() = CommonDataProgressBuilding{};
        Store();
        return;
    }
    Loaded() = Parse(store.GetString(KEY_BUILDING));
}

std::optional<CommonDataProgressBuilding>& ProgressBuilding::Loaded() {
    return engine::Engine::CurrentService<LoadedRecord>().record;
}

std::optional<std::vector<int>> ProgressBuilding::GetData() {
    if (const std::vector<int>* fake = FakeProgress()) {
        std::vector<int> padded = *fake;
        while (padded.size() < kFakeEntries)
            padded.push_back(padded.front());
        return padded;
    }
    if (!Loaded()) Load();
    const CommonDataProgressBuilding& record = *Loaded();
    const int level = MyUtilites::Saves::Saves::CurrentLevel().Value();
    if (level < 0 || level >= static_cast<int>(record.levelsDataBuild.size())) return std::nullopt;
    return record.levelsDataBuild[static_cast<size_t>(level)].collectBricks;
}

void ProgressBuilding::Save(const std::vector<int>& collectBricks) {
    if (FakeProgress() != nullptr) return;
    if (!Loaded()) Load();
    CommonDataProgressBuilding& record = *Loaded();
    const int level = MyUtilites::Saves::Saves::CurrentLevel().Value();
    if (level >= 0 && level < static_cast<int>(record.levelsDataBuild.size())) {
        record.levelsDataBuild[static_cast<size_t>(level)].collectBricks = collectBricks;
    } else {
        record.levelsDataBuild.push_back({collectBricks});
    }
    Store();
}

void ProgressBuilding::Store() {
    nlohmann::json levels = nlohmann::json::array();
    for (const DataLevelProgressBuilding& level : Loaded()->levelsDataBuild)
        levels.push_back({{"collectBricks", level.collectBricks}});
    platform::SettingsStore& store = platform::Settings();
    store.SetString(KEY_BUILDING, nlohmann::json{{"levelsDataBuild", levels}}.dump());
    store.Flush();
}
