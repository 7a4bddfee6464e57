#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"

// Creates the attribution platform's object when the loading scene asks for it.
class ATTApssflayerManager : public engine::Component {
public:
    void ForceCreateAppsflayerObj();

    engine::Prefab _prefAppsflayerObj;
    engine::GameObject* _appsflayer = nullptr;
};
