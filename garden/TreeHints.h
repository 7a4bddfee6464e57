#pragma once

#include "garden/TileTree.h"
#include "platform/engine/Component.h"

// Shows the tree job's hint for the step under way: each step's hint (on its own object,
// with its tutor) is put out and armed when its step begins, and put away when it ends, so
// that a lifted finger brings back only the hint of what is to be done now.
class TreeHints : public engine::Component {
public:
    void Update() override;

    // Digging the hole, lowering the sapling in, watering it.
    engine::GameObject* _dig = nullptr;
    engine::GameObject* _plant = nullptr;
    engine::GameObject* _water = nullptr;

private:
    engine::GameObject* HintFor(TileTree::TypeStage stage) const;

    bool _started = false;
    TileTree::TypeStage _shownFor = TileTree::TypeStage::DONE;
};
