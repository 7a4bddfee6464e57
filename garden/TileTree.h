#pragma once

#include <string>

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"
#include "platform/engine/Prefab.h"
#include "ui/popups/DataSelect.h"

namespace engine {
class Collider;
class DeformableMesh;
}  // namespace engine

class Shovel;
class Tree;
class TriggerDetectorPiece;
class WaterCan;

// The tree phase: dig a hole with the shovel, choose a tree in the menu, drag the sapling
// down into the hole, and water it until it has grown. The hole, the heap of dug soil and
// the tree's growth are each the first blend-shape weight of a deformable mesh, 0 to 100;
// the tree's 100 is an ungrown sapling. The chosen tree is saved with the plot.
class TileTree : public BuildPhaseCursor {
public:
    enum class TypeStage { DIG_LAWN = 0, SELECT = 1, TREE_DOWN = 2, TREE_GROW = 3, DONE = 4 };

    void Init(const PhaseCallback& onCompleteCallback) override;
    void SetStage(TypeStage stage);
    void NextStage();

    void OnTriggerLawn(TriggerDetectorPiece& sender, engine::Collider& other);
    void OnTriggerHill(TriggerDetectorPiece& sender, engine::Collider& other);
    void OnTriggerTreeEnter(TriggerDetectorPiece& sender, engine::Collider& other);
    void OnTriggerTreeStay(TriggerDetectorPiece& sender, engine::Collider& other);
    void OnTriggerTreeExit(TriggerDetectorPiece& sender, engine::Collider& other);
    void AddProgressLawn();
    void OnSelectTree(const MyUtilites::Payload& payload);
    void SaveProgress(const engine::Prefab& pref);

    TypeStage Stage() const { return _stage; }
    float TreeProgress() const;
    float LawnProgress() const;
    float HillProgress() const;

    void OnEnable() override;
    void OnDisable() override;

    DataSelect _dataSelect;
    std::string _idSave;
    float _speedProgress = 1.0f;
    Shovel* _shovel = nullptr;
    WaterCan* _waterCan = nullptr;
    TriggerDetectorPiece* _treeTrigger = nullptr;
    TriggerDetectorPiece* _lawnTrigger = nullptr;
    TriggerDetectorPiece* _hillTrigger = nullptr;
    Tree* _tree = nullptr;
    engine::DeformableMesh* _lawnSkinn = nullptr;
    engine::DeformableMesh* _hillSkinn = nullptr;
    engine::GameObject* _shovelRender = nullptr;
    engine::GameObject* _waterCanRender = nullptr;
    engine::GameObject* _ui = nullptr;
    float _speedProgressDig = 33.4f;

private:
    engine::Routine StartCursorLater();
    void SetWeights(float tree, float hole, float heap);
    bool IsTool(const engine::Collider& other) const;
    void StopCursor();
    void StartCursor();
    void Finish();

    TypeStage _stage = TypeStage::DIG_LAWN;

    MyUtilites::Subscription _onSelectTree =
        MyUtilites::On<&TileTree::OnSelectTree>(this, EventNames::SELECTED_TREE);
};
