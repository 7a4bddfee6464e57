/*
 * Answers, one call at a time, where the finger should be for the current stage of the tree phase.
 * NextFingerTarget reads the stage from the TileTree that Awake finds on the same object, and
 * waits if there is none. Digging and watering go through the shared CursorSteering, while
 * planting depends on the state of the sapling's box and drag.
 */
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
    // The cast gives null when the phase has no cursor or one of another kind. Digging and
    // watering then wait, but planting goes on, since it does not use the cursor.
    const auto* cursor = dynamic_cast<CustomGameCursor*>(_phase->_cursor);
    switch (_phase->Stage()) {
        case TileTree::TypeStage::DIG_LAWN:
            if (cursor == nullptr || _holeAt == nullptr) return FingerTarget::Wait();
            return Steer(*cursor, _holeAt->Position(), deltaSeconds);
        case TileTree::TypeStage::TREE_DOWN:
            return PlantSapling(deltaSeconds);
        case TileTree::TypeStage::TREE_GROW:
            if (cursor == nullptr || _phase->_tree == nullptr) return FingerTarget::Wait();
            return Water(*cursor, _phase->_tree->GetTransform().Position(), deltaSeconds);
        case TileTree::TypeStage::SELECT:
        case TileTree::TypeStage::DONE:
            break;
    }
    return FingerTarget::Lift();
}

FingerTarget TreeGuide::Steer(const CustomGameCursor& cursor, const glm::vec3& to,
                              float deltaSeconds) {
    bool arrived = false;
    return _steering.Toward(GetEngine(), cursor, to, deltaSeconds, _tolerance, arrived);
}

FingerTarget TreeGuide::Water(const CustomGameCursor& cursor, const glm::vec3& tree,
                              float deltaSeconds) {
    bool arrived = false;
    const FingerTarget move =
        _steering.Toward(GetEngine(), cursor, tree, deltaSeconds, _tolerance, arrived);
    if (!arrived) return move;
    // Over the tree, water pours only while the finger is down: keep it down, still.
    const engine::Input& input = GetEngine().GetInput();
    // Repeating the pointer's own position gives CustomGameCursor no displacement, so the can
    // stays over the tree.
    if (input.PointerHeld()) return FingerTarget::HoldOnScreen(input.PointerPosition());
    // With no finger down, a new press can land anywhere, because the cursor follows displacement
    // and not position; the middle is used, (540, 960) on a 1080 by 1920 screen.
    const engine::Screen& screen = GetEngine().Cameras().GetScreen();
    return FingerTarget::HoldOnScreen(
        {0.5f * static_cast<float>(screen.Width()), 0.5f * static_cast<float>(screen.Height())});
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
    // Screen y grows upwards, so subtracting moves the finger down. At 300 pixels a second, a step
    // of 0.02 s moves it 6 pixels, which Tree counts as 0.06 of drag length.
    return FingerTarget::HoldOnScreen(input.PointerPosition() -
                                      glm::vec2(0.0f, _dragSpeed * deltaSeconds));
}
