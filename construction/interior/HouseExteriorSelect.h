#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"
#include "platform/engine/tween/Tween.h"
#include "ui/popups/DataSelect.h"

class ItemSelectWindows;

// The windows-and-doors phase: the player picks one style, every window and door of the
// house takes it, and the new pieces fly in one after another.
class HouseExteriorSelect : public BuildPhase {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;
    void OnSelected(const ItemSelectWindows& itemSelect);

    DataSelect _dataAssets;
    // The windows and doors, and where each flies in from (same order).
    std::vector<engine::Transform*> _objects;
    std::vector<engine::Transform*> _startPoints;
    float _timeMove = 0.6f;
    glm::vec3 _startScale{0.0f};

    // Whether the style is picked, and how many pieces have begun to fly in.
    bool Chosen() const { return _chosen; }
    int PiecesShown() const { return _piecesShown; }

private:
    void OnSelectedExterior(const MyUtilites::Payload& payload);
    engine::Routine FlyIn();

    engine::Tween _lastMove;
    bool _chosen = false;
    int _piecesShown = 0;
    // From the phase's start until a style is chosen.

    MyUtilites::Subscription _onSelectedExterior =
        MyUtilites::On<&HouseExteriorSelect::OnSelectedExterior>(this,
                                                                 EventNames::SELECTED_EXTERIOR);
};
