#include "garden/TreeHints.h"

#include "platform/engine/GameObject.h"
#include "ui/tutor/BaseTutor.h"

void TreeHints::Update() {
    const auto* tree = GetComponent<TileTree>();
    if (tree == nullptr || (_started && tree->Stage() == _shownFor)) return;
    _started = true;
    _shownFor = tree->Stage();
    engine::GameObject* now = HintFor(_shownFor);
    for (engine::GameObject* hint : {_dig, _plant, _water}) {
        if (hint != nullptr && hint != now) hint->SetActive(false);
    }
    if (now == nullptr) return;
    now->SetActive(true);
    if (auto* tutor = now->GetComponent<BaseTutor>()) tutor->ActivateListening();
}

engine::GameObject* TreeHints::HintFor(TileTree::TypeStage stage) const {
    switch (stage) {
        case TileTree::TypeStage::DIG_LAWN:
            return _dig;
        case TileTree::TypeStage::TREE_DOWN:
            return _plant;
        case TileTree::TypeStage::TREE_GROW:
            return _water;
        default:
            return nullptr;
    }
}
