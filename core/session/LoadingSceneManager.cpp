/*
 * Runs the loading scene as one coroutine begun in Start, with each step waiting for the one
 * before it.
 */
#include "core/session/LoadingSceneManager.h"

#include "platform/engine/Engine.h"

void LoadingSceneManager::Start() {
    StartRoutine(LoadSequence());
}

engine::Routine LoadingSceneManager::LoadSequence() {
    if (_bar != nullptr) _bar->Init();
    co_await engine::WaitForSeconds{_delayStartSeconds};
    if (_attManager != nullptr) _attManager->ForceCreateAppsflayerObj();
    for (engine::GameObject* service : _objectsForEnable) {
        for (int frame = 0; frame < _delayFramesBetweenInitializeComponents; ++frame) {
            co_await engine::WaitForEndOfFrame{};
        }
        if (service != nullptr && service->IsAlive()) service->SetActive(true);
        co_await engine::WaitForSeconds{_delayEnableBetweenEachComponenSeconds};
    }
    const auto load = GetEngine().LoadSceneAsync(kGameSceneIndex);
    // Activation is held back so that a scene loaded early cannot replace this one while the bar
    // is still filling; without a bar it is allowed straight away.
    load->AllowSceneActivation(false);
    if (_bar != nullptr) co_await _bar->StartFakeLoading();
    load->AllowSceneActivation(true);
}
