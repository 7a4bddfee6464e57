#include "construction/walls/TrowelOverPlace.h"

#include <glm/geometric.hpp>

#include "construction/kit/TargetHighlight.h"
#include "construction/walls/Brick.h"
#include "construction/walls/PuttiKnifeJobBricks.h"
#include "construction/walls/WallStage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"

void TrowelOverPlace::Update() {
    if (_wall == nullptr || _knife == nullptr || _highlight == nullptr) return;
    const glm::vec3 tool = _knife->GetTransform().Position();
    bool over = false;
    for (const Brick* place : _wall->CurrentLine()) {
        if (place->CurrentState() != _wall->CurrentState() || place->_collider == nullptr ||
            !place->_collider->Enabled()) {
            continue;
        }
        glm::vec3 apart = place->GetTransform().Position() - tool;
        apart.y = 0.0f;
        if (glm::length(apart) <= _reach) {
            over = true;
            break;
        }
    }
    _highlight->SetOverTarget(over);
}
