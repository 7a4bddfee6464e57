#pragma once

#include <vector>

#include "analytics/ATTApssflayerManager.h"
#include "platform/engine/Component.h"
#include "ui/progress/LoadingBar.h"

// Brings the services of the loading scene up one by one, then switches to the game scene
// once it has loaded in the background and the loading bar has filled.
class LoadingSceneManager : public engine::Component {
public:
    void Start() override;

    std::vector<engine::GameObject*> _objectsForEnable;
    float _delayStartSeconds = 0.0f;
    float _delayEnableBetweenEachComponenSeconds = 0.0f;
    int _delayFramesBetweenInitializeComponents = 0;
    LoadingBar* _bar = nullptr;
    ATTApssflayerManager* _attManager = nullptr;

    static constexpr int kGameSceneIndex = 1;

private:
    engine::Routine LoadSequence();
};
