#pragma once

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "core/session/Level.h"
#include "platform/engine/Component.h"
#include "platform/engine/SoleInstance.h"

// Owner of the game loop: makes the level, moves from one plot to the next, and answers
// the taps of the panels.
class GameManager : public engine::Component {
public:
    static GameManager* Instance() { return engine::SoleInstance<GameManager>::Find(); }

    void Restart();
    void LoadLevel();
    void CreateLevel();
    void DestroyLevel();

    void OnClickTapToStart();
    void OnClickNextLevel();
    void OnClickTapToRestart();
    void OnStartBuildManager(const MyUtilites::Payload& buildManager);
    void OnEndBuildManager(const MyUtilites::Payload& buildManager);
    void OnLevelDidLoad();

    Level* CurrentLevel() const { return _currentLevel; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // May be preset by the scene; else made from the configuration's first level template.
    Level* _currentLevel = nullptr;

private:
    // Shows the plots up to the one being built, building a finished street anew.
    void ShowPlotBeingBuilt();
    // Moves the saved level number to the next plot, or, after the last plot, the street
    // number to the street's next building; true when the street is finished.
    bool MoveToNextPlot();
    void ShowWholeStreet();
    void ReportLevelCompleted(const Land& plot);
    bool IsPlotBeingBuilt(const Land* plot) const;
    bool NeedsToMoveOn() const;

    // A launch looks once for a plot that was finished when the game last stopped.
    bool _checkedForFinishedPlot = false;

    // The events the game owner answers while it is enabled.
    MyUtilites::Subscriptions<7> _subscriptions{
        MyUtilites::On<&GameManager::OnClickTapToStart>(this, EventNames::CLICK_TAP_TO_START),
        MyUtilites::On<&GameManager::OnClickNextLevel>(this, EventNames::CLICK_TAP_TO_NEXT_LEVEL),
        MyUtilites::On<&GameManager::OnClickTapToRestart>(this, EventNames::CLICK_TAP_TO_RESTART),
        MyUtilites::On<&GameManager::OnClickTapToRestart>(this, EventNames::CLICK_TAP_TO_TRY_AGAIN),
        MyUtilites::On<&GameManager::OnStartBuildManager>(this, EventNames::ON_START_BUILD_MANAGER),
        MyUtilites::On<&GameManager::OnEndBuildManager>(this, EventNames::ON_END_BUILD_MANAGER),
        MyUtilites::On<&GameManager::OnLevelDidLoad>(this, EventNames::LEVEL_DID_LOAD),
    };
};
