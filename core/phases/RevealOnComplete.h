#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/tween/Ease.h"

class BuildPhase;

// Brings in, while the player watches, the finished look a phase's SwitcherObject gives a
// restored plot. When the phase on the same object completes in play, `_objectsToHide` go,
// `_objectsToShow` come, and after `_delay` each of `_popIn` grows from nothing to its
// scale, one after another. A plot restored with the phase done never runs the phase, so
// its switcher alone shows the look, at once.
class RevealOnComplete : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::GameObject*> _objectsToHide;
    std::vector<engine::GameObject*> _objectsToShow;
    std::vector<engine::Transform*> _popIn;
    float _delay = 0.0f;
    // Each piece grows in this long, starting this much after the one before it.
    float _timeAnimation = 0.4f;
    float _stagger = 0.15f;
    engine::Ease _ease = engine::Ease::OutBack;

private:
    void OnPhaseComplete(BuildPhase* phase);
};
