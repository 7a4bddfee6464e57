#include "garden/TreeJobProgress.h"

#include <algorithm>

#include "garden/TileTree.h"
#include "garden/Tree.h"
#include "platform/engine/GameObject.h"

JobProgress TreeJobProgress::CurrentJobProgress() const {
    const auto* tree = GetComponent<TileTree>();
    if (tree == nullptr) return {};
    using Stage = TileTree::TypeStage;
    float step = 0.0f;
    switch (tree->Stage()) {
        case Stage::DIG_LAWN:
            step = tree->LawnProgress();
            break;
        case Stage::SELECT:
            step = 1.0f;
            break;
        case Stage::TREE_DOWN:
            step = 2.0f +
                   (tree->_tree != nullptr && tree->_tree->_lenghtDragToComplete > 0.0f
                        ? std::clamp(tree->_tree->DragLength() / tree->_tree->_lenghtDragToComplete,
                                     0.0f, 1.0f)
                        : 0.0f);
            break;
        case Stage::TREE_GROW:
            step = 3.0f + (1.0f - tree->TreeProgress());
            break;
        case Stage::DONE:
            step = 4.0f;
            break;
    }
    return JobProgress::Fraction(step / 4.0f);
}
