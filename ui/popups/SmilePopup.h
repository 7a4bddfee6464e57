#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SoleInstance.h"
#include "platform/engine/lifetime/Handle.h"
#include "ui/popups/DataSprites.h"
#include "ui/popups/TypeSmile.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Short emoji reactions over the scene when a step is done. Each showing copies a reaction
// template under _rootAnimation at the asked height; the copy goes after kLifeSeconds, and
// its animation is its template's own. There is one at a time: a later one destroys itself.
class SmilePopup : public engine::Component {
public:
    static constexpr float kLifeSeconds = 1.5f;

    // The popup in use, or null when none exists.
    static SmilePopup* Instance() { return engine::SoleInstance<SmilePopup>::Find(); }

    // screenNormalHeight: 0 is the bottom of the screen, 1 the top.
    void ShowPopupScreenPosition(float screenNormalHeight, TypeSmile indexSprite);

    void Awake() override;
    void OnDestroy() override;

    // The rectangle whose vertical anchors place a reaction.
    engine::RectTransform* _rootAnimation = nullptr;
    // Indexed by TypeSmile.
    std::vector<DataSprites> _smiles;

private:
    engine::Routine DestroyLater(engine::Handle<engine::GameObject> copy);
};
