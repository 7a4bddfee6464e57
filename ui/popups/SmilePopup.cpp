#include "ui/popups/SmilePopup.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SoleInstance.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/log/Log.h"

void SmilePopup::Awake() {
    if (!engine::SoleInstance<SmilePopup>::Claim(*this))
        GetEngine().DestroyImmediate(GetGameObject());
}

void SmilePopup::OnDestroy() {
    engine::SoleInstance<SmilePopup>::Release(*this);
}

void SmilePopup::ShowPopupScreenPosition(float screenNormalHeight, TypeSmile indexSprite) {
    if (_rootAnimation == nullptr) return;
    const auto index = static_cast<size_t>(indexSprite);
    // The size test comes first so that the lookup stays in range; a negative enum value turns
    // into a huge index and is caught too.
    if (index >= _smiles.size() || _smiles[index].smiles.empty()) {
        platform::Log::Warning("SmilePopup: no reaction templates of kind " +
                               std::to_string(index));
        return;
    }
    // Both vertical anchors get the same height, while the horizontal ones stay. Copies still
    // alive under the root move along with it.
    _rootAnimation->SetAnchorMin({_rootAnimation->AnchorMin().x, screenNormalHeight});
    _rootAnimation->SetAnchorMax({_rootAnimation->AnchorMax().x, screenNormalHeight});

    const std::vector<engine::Prefab>& templates = _smiles[index].smiles;
    engine::Engine& engine = GetEngine();
    const int pick = engine.GetRandom().Range(0, static_cast<int>(templates.size()));
    engine::GameObject& copy =
        engine.Instantiate(templates[static_cast<size_t>(pick)], &_rootAnimation->GetTransform());
    StartRoutine(DestroyLater(copy.GetHandle()));
}

engine::Routine SmilePopup::DestroyLater(engine::Handle<engine::GameObject> copy) {
    co_await engine::WaitForSeconds{kLifeSeconds};
    // The handle is null if the copy was destroyed before its time ran out.
    if (engine::GameObject* alive = copy.Get()) GetEngine().Destroy(*alive);
}
