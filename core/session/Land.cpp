#include "core/session/Land.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "core/session/GameConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/files/JsonErrorText.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"

namespace {

// What marks a plot's buildings after the first: the id, then "#" and the building's number.
constexpr char kBuildingMark = '#';

// The building number in a key that begins with the plot id and its mark, or none. The
// names a plot gives its keys begin with a letter, so the number ends at the first
// non-digit.
std::optional<int64_t> BuildingNumber(std::string_view key, size_t numberAt) {
    int64_t number = 0;
    const auto [end, error] =
        std::from_chars(key.data() + numberAt, key.data() + key.size(), number);
    if (error != std::errc()) return std::nullopt;
    return number;
}

}  // namespace

std::string Land::ID() const {
    // The first building keeps the plain id, so installs from before streets were rebuilt
    // keep their progress. Counted wide: the last street number has a building after it.
    return _street == 0 ? _id : _id + kBuildingMark + std::to_string(int64_t{_street} + 1);
}

void Land::ForgetLongFinishedStreets() const {
    auto& store = platform::Settings();
    const std::string marked = _id + kBuildingMark;
    // Street s keeps the number s + 1; the previous street, s.
    for (const std::string& key : store.KeysStartingWith(marked)) {
        const std::optional<int64_t> number = BuildingNumber(key, marked.size());
        if (number && *number < _street) store.DeleteKey(key);
    }
}

void Land::SetState(bool active) {
    GetGameObject().SetActive(active);
}

void Land::SaveColorRoof(const glm::vec4& color) {
    const nlohmann::json record{{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
    platform::Settings().SetString(KeyColor(), record.dump());
}

glm::vec4 Land::LoadColorRoof() const {
    const auto& store = platform::Settings();
    if (!store.HasKey(KeyColor())) return glm::vec4(1.0f);
    try {
        const auto record = nlohmann::json::parse(store.GetString(KeyColor()));
        return {record.at("r").get<float>(), record.at("g").get<float>(),
                record.at("b").get<float>(), record.at("a").get<float>()};
    } catch (const nlohmann::json::exception& error) {
        platform::Log::Error("Land " + ID() + ": stored roof colour is unreadable (" +
                             platform::JsonErrorText(error) + ")");
        return glm::vec4(1.0f);
    }
}

void Land::SavePref(std::string_view idSave, const engine::Prefab& pref) {
    platform::Settings().SetString(ID() + std::string(idSave), pref.name);
}

const engine::Prefab* Land::TryLoadPref(std::string_view idSave) const {
    const std::string key = ID() + std::string(idSave);
    const auto& store = platform::Settings();
    const GameConfig* config = GameConfig::Instance();
    if (!store.HasKey(key) || config == nullptr) return nullptr;
    const std::string name = store.GetString(key);
    // Only the name was stored, so a template no longer in the catalogue under that name yields
    // null.
    for (const engine::Prefab& candidate : config->ObjectCatalogue()) {
        if (candidate.name == name) return &candidate;
    }
    return nullptr;
}
