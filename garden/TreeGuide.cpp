#include "garden/TreeGuide.h"

#include "garden/TileTree.h"
#include "garden/Tree.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"

void TreeGuide::Awake() {
    _phase = GetComponent<TileTree>();
}

FingerTarget TreeGuide::NextFingerTarget(float deltaSeconds) {
    if (_phase == nullptr) return FingerTarget::Wait();
    const auto* cursor = dynamic_cast<CustomGameCursor*>(_phase->_cursor);
    switch (_phase->Stage()) {
        case TileTree::TypeStage::DIG_LAWN:
            if (cursor == nullptr || _holeAt == nullptr) return FingerTarget::Wait();
            return _steering.Towards(GetEngine(), *cursor, _holeAt->Position(), deltaSeconds);
        case TileTree::TypeStage::TREE_DOWN:
            return PlantSapling(deltaSeconds);
        case TileTree::TypeStage::TREE_GROW:
            if (cursor == nullptr || _phase->_tree == nullptr) return FingerTarget::Wait();
            return _steering.Towards(GetEngine(), *cursor, _phase->_tree->GetTransform().Position(),
                                     deltaSeconds);
        case TileTree::TypeStage::SELECT:
        case TileTree::TypeStage::DONE:
            break;
    }
    return FingerTarget::Lift();
}

FingerTarget TreeGuide::PlantSapling(float deltaSeconds) const {
    const Tree* tree = _phase->_tree;
    if (tree == nullptr || tree->_colliderMoveDrag == nullptr) return FingerTarget::Wait();
    // Once it glides into the hole the grab is over.
    if (!tree->_colliderMoveDrag->Enabled()) return FingerTarget::Lift();
    const engine::Input& input = GetEngine().GetInput();
    if (!input.PointerHeld())
        return FingerTarget::HoldAt(tree->_colliderMoveDrag->WorldBounds().Center());
    // Pressed beside the sapling: lift and press again on it.
    if (!tree->Dragging()) return FingerTarget::Lift();
    return FingerTarget::HoldOnScreen(input.PointerPosition() -
                                      glm::vec2(0.0f, _dragSpeed * deltaSeconds));
}
