#pragma once

#include "core/events/EventManager.h"
#include "core/session/Level.h"
#include "platform/engine/Component.h"

// Owner of the game loop: makes the level, moves from one plot to the next, and answers
// the taps of the panels.
class GameManager : public engine::Component {
public:
    static GameManager* Instance() { return _instance; }

    void Restart();
    void LoadLevel();
    void CreateLevel();
    void DestroyLevel();

    void OnClickTapToStart(const MyUtilites::Payload& payload);
    void OnClickNextLevel(const MyUtilites::Payload& payload);
    void OnClickTapToRestart(const MyUtilites::Payload& payload);
    void OnStartBuildManager(const MyUtilites::Payload& buildManager);
    void OnEndBuildManager(const MyUtilites::Payload& buildManager);

    Level* CurrentLevel() const { return _currentLevel; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // May be preset by the scene; else made from the configuration's first level template.
    Level* _currentLevel = nullptr;

private:
    // The id of the plot a building manager (the payload) belongs to; empty without one.
    static std::string LandIdOf(const MyUtilites::Payload& buildManager);

    inline static GameManager* _instance = nullptr;
};
