/*
 * Keeps a plot's roof colour and chosen templates in the settings store, and shows or hides the
 * plot's object. Every key begins with ID(), which depends on the street number, so BuildOnStreet
 * has to run before the first save or load; otherwise the plot would use another building's
 * records.
 */
#include "core/session/Land.h"

#include <nlohmann/json.hpp>

#include "core/session/GameConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"

// With _id "A", street 0 gives "A" and street 1 gives "A#2".
std::string Land::ID() const {
    // The first building keeps the plain id, so installs from before streets were rebuilt
    // keep their progress.
    return _street == 0 ? _id : _id + "#" + std::to_string(_street + 1);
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
        // Malformed text, a missing channel and a channel that is not a number all throw types
        // derived from json::exception, so the one handler below covers them.
        const auto record = nlohmann::json::parse(store.GetString(KeyColor()));
        return {record.at("r").get<float>(), record.at("g").get<float>(),
                record.at("b").get<float>(), record.at("a").get<float>()};
    } catch (const nlohmann::json::exception& error) {
        platform::Log::Error("Land " + ID() + ": stored roof colour is unreadable (" +
                             error.what() + ")");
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
