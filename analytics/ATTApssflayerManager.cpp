/*
 * Instantiates the prefab, if one is set, and keeps the object's address.
 */
#include "analytics/ATTApssflayerManager.h"

#include "platform/engine/Engine.h"

void ATTApssflayerManager::ForceCreateAppsflayerObj() {
    if (!_prefAppsflayerObj) return;
    _appsflayer = &GetEngine().Instantiate(_prefAppsflayerObj);
}
