#include "core/session/GameManager.h"

#include "analytics/EventsAnalytics.h"
#include "core/events/EventNames.h"
#include "core/events/SoleInstance.h"
#include "core/saves/Saves.h"
#include "core/session/GameConfig.h"
#include "platform/engine/Engine.h"
#include "ui/panels/UI.h"

using MyUtilites::EventManager;
using MyUtilites::Listen;
using MyUtilites::Payload;
using MyUtilites::Saves::Saves;

namespace {

// The panels the game opens (their ids are the scene's, in the panel manager).
constexpr int kStartPanel = 0;
constexpr int kGameplayPanel = 1;
constexpr int kWinPanel = 2;

void OpenPanel(int id) {
    if (Modules::UI::UI* ui = Modules::UI::UI::Instance()) ui->Open(id, nullptr);
}

// The events the game owner answers while it is enabled.
struct Subscription {
    std::string_view name;
    void (GameManager::*handler)(const Payload&);
};
constexpr Subscription kSubscriptions[] = {
    {EventNames::CLICK_TAP_TO_START, &GameManager::OnClickTapToStart},
    {EventNames::CLICK_TAP_TO_NEXT_LEVEL, &GameManager::OnClickNextLevel},
    {EventNames::CLICK_TAP_TO_RESTART, &GameManager::OnClickTapToRestart},
    {EventNames::CLICK_TAP_TO_TRY_AGAIN, &GameManager::OnClickTapToRestart},
    {EventNames::ON_START_BUILD_MANAGER, &GameManager::OnStartBuildManager},
    {EventNames::ON_END_BUILD_MANAGER, &GameManager::OnEndBuildManager},
};

}  // namespace

void GameManager::Awake() {
    if (!MyUtilites::ClaimSoleInstance(_instance, *this)) return;
    if (EventsAnalytics* analytics = EventsAnalytics::Instance()) analytics->SessionStart();
}

void GameManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void GameManager::OnEnable() {
    for (const auto& [name, handler] : kSubscriptions) {
        EventManager::StartListening(name, Listen(this, handler));
    }
}

void GameManager::OnDisable() {
    for (const auto& [name, handler] : kSubscriptions) {
        EventManager::StopListening(name, Listen(this, handler));
    }
}

void GameManager::Start() {
    LoadLevel();
    // The ad manager shows its banner here once advertising is part of the game.
}

void GameManager::LoadLevel() {
    if (_currentLevel != nullptr) return;
    DestroyLevel();
    const GameConfig* config = GameConfig::Instance();
    if (config != nullptr && config->GenerateLevelOnStart()) CreateLevel();
}

void GameManager::CreateLevel() {
    const GameConfig* config = GameConfig::Instance();
    if (config == nullptr || config->PrefLevels().empty()) return;
    engine::GameObject& level = GetEngine().Instantiate(config->PrefLevels().front());
    _currentLevel = level.GetComponent<Level>();
}

void GameManager::DestroyLevel() {
    if (_currentLevel == nullptr) return;
    GetEngine().Destroy(_currentLevel->GetGameObject());
    _currentLevel = nullptr;
}

void GameManager::Restart() {
    if (_currentLevel != nullptr) _currentLevel->LoadLand();
    OpenPanel(kStartPanel);
}

void GameManager::OnClickTapToStart(const Payload&) {
    OpenPanel(kGameplayPanel);
}

void GameManager::OnClickNextLevel(const Payload&) {
    EventManager::EmitEvent(EventNames::CLICK_TAP_TO_RESTART);
}

void GameManager::OnClickTapToRestart(const Payload&) {
    Restart();
}

std::string GameManager::LandIdOf(const Payload& buildManager) {
    const auto* manager = buildManager.As<engine::Component>();
    const Land* land = manager != nullptr ? manager->GetComponent<Land>() : nullptr;
    return land != nullptr ? land->ID() : std::string();
}

void GameManager::OnStartBuildManager(const Payload& buildManager) {
    if (EventsAnalytics* analytics = EventsAnalytics::Instance()) {
        analytics->LevelStarted(LandIdOf(buildManager));
    }
}

void GameManager::OnEndBuildManager(const Payload& buildManager) {
    auto& currentLevel = Saves::CurrentLevel();
    currentLevel.SetValue(currentLevel.Value() + 1);
    if (_currentLevel != nullptr && currentLevel.Value() >= _currentLevel->CountLands()) {
        currentLevel.SetValue(0);
    }
    OpenPanel(kWinPanel);
    if (EventsAnalytics* analytics = EventsAnalytics::Instance()) {
        analytics->LevelCompleted(LandIdOf(buildManager));
    }
}
