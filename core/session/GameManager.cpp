#include "core/session/GameManager.h"

#include <cstdint>
#include <limits>

#include "ads/ApplovionManager.h"
#include "analytics/EventsAnalytics.h"
#include "core/cameras/CameraManager.h"
#include "core/events/EventNames.h"
#include "core/phases/BuildingManager.h"
#include "core/saves/Saves.h"
#include "core/session/GameConfig.h"
#include "core/singletons/SoleInstance.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"
#include "ui/panels/GamePanels.h"
#include "ui/panels/UI.h"

using MyUtilites::EventManager;
using MyUtilites::Payload;
using MyUtilites::Saves::Saves;

namespace {

using Modules::UI::GamePanel;

void OpenPanel(GamePanel panel) {
    if (Modules::UI::UI* ui = Modules::UI::UI::Instance()) ui->Open(PanelId(panel), nullptr);
}

const Land* LandOf(const Payload& buildManager) {
    const auto* manager = buildManager.As<engine::Component>();
    return manager != nullptr ? manager->GetComponent<Land>() : nullptr;
}

bool IsFinished(const Land& plot) {
    const auto* manager = plot.GetComponent<BuildingManager>();
    return manager != nullptr && manager->IsFinished();
}

}  // namespace

void GameManager::Awake() {
    if (!MyUtilites::ClaimSoleInstance(*this)) return;
    if (EventsAnalytics* analytics = EventsAnalytics::Instance()) analytics->SessionStart();
}

void GameManager::OnDestroy() {
    MyUtilites::ReleaseSoleInstance(*this);
}

void GameManager::OnEnable() {
    _subscriptions.Enable();
}

void GameManager::OnDisable() {
    _subscriptions.Disable();
}

void GameManager::Start() {
    LoadLevel();
    if (ApplovionManager* ads = ApplovionManager::Instance()) ads->ShowBanner();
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
    // At once, not at the frame's end: a street built anew is built in the same frame, and
    // the old one's objects must be gone by then, so that no frame holds two streets.
    GetEngine().DestroyImmediate(_currentLevel->GetGameObject());
    _currentLevel = nullptr;
}

void GameManager::Restart() {
    ShowPlotBeingBuilt();
    OpenPanel(GamePanel::START);
}

void GameManager::ShowPlotBeingBuilt() {
    if (_currentLevel == nullptr) return;
    if (_currentLevel->Street() == Saves::CurrentStreet().Value()) {
        _currentLevel->LoadLand();
        return;
    }
    // The street is finished: it is built anew, as a new level whose plots keep new keys.
    DestroyLevel();
    LoadLevel();
}

bool GameManager::MoveToNextPlot() {
    auto& currentLevel = Saves::CurrentLevel();
    const int next = currentLevel.Value() + 1;
    if (_currentLevel != nullptr && next < _currentLevel->CountLands()) {
        currentLevel.SetValue(next);
        return false;
    }
    // Both numbers reach the store in one write: a stop between two writes would leave a
    // finished street at its first plot, or a new street at its last. The level number
    // never holds a plot that does not exist.
    auto& street = Saves::CurrentStreet();
    // After the last street number the count starts again at 1, whose keys went long ago.
    const int nextStreet =
        street.Value() < std::numeric_limits<int32_t>::max() ? street.Value() + 1 : 1;
    platform::Settings().SetInts({{currentLevel.Key(), 0}, {street.Key(), nextStreet}});
    currentLevel.SetValue(0);
    street.SetValue(nextStreet);
    return true;
}

void GameManager::OnClickTapToStart() {
    OpenPanel(GamePanel::GAMEPLAY);
}

void GameManager::OnClickNextLevel() {
    EventManager::EmitEvent(EventNames::CLICK_TAP_TO_RESTART);
}

void GameManager::OnClickTapToRestart() {
    Restart();
}

bool GameManager::IsPlotBeingBuilt(const Land* plot) const {
    return plot != nullptr && _currentLevel != nullptr && plot == _currentLevel->PlotBeingBuilt();
}

void GameManager::OnStartBuildManager(const Payload& buildManager) {
    // Plots already built may wake with a phase that no flag remembered; they start no level.
    const Land* plot = LandOf(buildManager);
    if (!IsPlotBeingBuilt(plot)) return;
    if (EventsAnalytics* analytics = EventsAnalytics::Instance())
        analytics->LevelStarted(plot->ID());
}

void GameManager::OnEndBuildManager(const Payload& buildManager) {
    // Only the plot being built moves the game on: a finished plot that ends again changes
    // nothing.
    const Land* plot = LandOf(buildManager);
    if (!IsPlotBeingBuilt(plot)) return;
    // Reported before the level moves on: the report goes to the disk with the flush that
    // saves the new level number, so a crash keeps both or neither (and then the next
    // launch reports it as it moves past the plot).
    ReportLevelCompleted(*plot);
    if (MoveToNextPlot()) ShowWholeStreet();
    OpenPanel(GamePanel::WIN);
}

void GameManager::ReportLevelCompleted(const Land& plot) {
    if (EventsAnalytics* analytics = EventsAnalytics::Instance()) {
        analytics->LevelCompleted(plot.ID());
    }
}

void GameManager::ShowWholeStreet() {
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->SetCamera(_currentLevel->_streetView);
    }
}

void GameManager::OnLevelDidLoad() {
    if (_currentLevel == nullptr || _checkedForFinishedPlot) return;
    _checkedForFinishedPlot = true;
    // A stop between a plot's last phase being saved and the level moving on leaves the
    // plot being built with nothing to do: move past it now, at most once round the street.
    // Such a stop kept the plot's report from the disk too (it goes with the move): it is
    // made now. Moving past more plots than that one is the state of an earlier build,
    // whose reports were made.
    const Land* finished = _currentLevel->PlotBeingBuilt();
    int moves = 0;
    for (int i = 0; i <= _currentLevel->CountLands() && NeedsToMoveOn(); ++i) {
        MoveToNextPlot();
        ++moves;
    }
    if (moves == 1 && finished != nullptr) ReportLevelCompleted(*finished);
    if (moves > 0) ShowPlotBeingBuilt();
}

bool GameManager::NeedsToMoveOn() const {
    if (_currentLevel->Street() != Saves::CurrentStreet().Value()) return false;
    if (Saves::CurrentLevel().Value() >= _currentLevel->CountLands()) return true;
    const Land* plot = _currentLevel->PlotBeingBuilt();
    return plot != nullptr && IsFinished(*plot);
}
