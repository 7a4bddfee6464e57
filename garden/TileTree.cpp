#include "garden/TileTree.h"

#include <algorithm>

#include "construction/kit/HitFeedback.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/session/Land.h"
#include "garden/Scaling.h"
#include "garden/Shovel.h"
#include "garden/Tree.h"
#include "garden/WaterCan.h"
#include "input/BaseGameCursor.h"
#include "input/TriggerDetectorPiece.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/DeformableMesh.h"
#include "ui/popups/ItemSelectGameObject.h"

using MyUtilites::EventManager;

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kStartCursorDelay = 1.0f;
// Where the shovel is put away once the hole is dug.
constexpr glm::vec3 kShovelAside{0.5f, 0.0f, 0.0f};

// A missing mesh reads as weight 0, the same as a hole not dug or a tree fully grown.
float WeightOf(const engine::DeformableMesh* mesh) {
    return mesh != nullptr ? mesh->GetBlendShapeWeight(0) : 0.0f;
}

void SetWeight(engine::DeformableMesh* mesh, float weight) {
    if (mesh != nullptr) mesh->SetBlendShapeWeight(0, weight);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// For pointers to components: it switches the object the component sits on. A GameObject pointer
// takes the plain overload above, which wins over a template when both match equally well.
template <class T>
void SetShown(T* component, bool shown) {
    if (component != nullptr) component->GetGameObject().SetActive(shown);
}

}  // namespace

void TileTree::OnEnable() {
    _onSelectTree.Enable();
}

void TileTree::OnDisable() {
    _onSelectTree.Disable();
}

void TileTree::Init(const PhaseCallback& onCompleteCallback) {
    SetStage(TypeStage::DIG_LAWN);
    using Piece = TriggerDetectorPiece;
    if (_treeTrigger != nullptr) {
        _treeTrigger->Init([this](Piece& s, engine::Collider& o) { OnTriggerTreeEnter(s, o); },
                           [this](Piece& s, engine::Collider& o) { OnTriggerTreeStay(s, o); },
                           [this](Piece& s, engine::Collider& o) { OnTriggerTreeExit(s, o); });
    }
    if (_lawnTrigger != nullptr) {
        _lawnTrigger->Init(
            nullptr, [this](Piece& s, engine::Collider& o) { OnTriggerLawn(s, o); }, nullptr);
    }
    if (_hillTrigger != nullptr) {
        _hillTrigger->Init(
            nullptr, [this](Piece& s, engine::Collider& o) { OnTriggerHill(s, o); }, nullptr);
    }
    if (_tree != nullptr) _tree->_onPlanted = [this] { NextStage(); };
    BuildPhase::Init(onCompleteCallback);
    StartRoutine(StartCursorLater());
}

engine::Routine TileTree::StartCursorLater() {
    co_await engine::WaitForSeconds{kStartCursorDelay};
    StartCursor();
}

// Steps to the next enum value, so the order of TypeStage is the order of the phase. Past
// TREE_GROW it does nothing, which keeps DONE from being stepped beyond.
void TileTree::NextStage() {
    if (static_cast<int>(_stage) > static_cast<int>(TypeStage::TREE_GROW)) return;
    SetStage(static_cast<TypeStage>(static_cast<int>(_stage) + 1));
}

void TileTree::SetStage(TypeStage stage) {
    _stage = stage;
    switch (stage) {
        case TypeStage::DIG_LAWN:
            SetShown(_shovel, true);
            SetShown(_waterCan, false);
            SetShown(_tree, false);
            if (_tree != nullptr) _tree->ColladerEnable(false);
            // Weights go in the order tree, hole, heap. A tree at 100 is not grown yet and shrinks
            // towards 0 as it grows, while hole and heap climb from 0 to 100 as they are dug.
            SetWeights(100.0f, 0.0f, 0.0f);
            SetShown(_ui, true);
            break;
        case TypeStage::SELECT:
            StopCursor();
            if (Shovel* shovel = _shovel) {
                // The shovel is hidden and moved aside only after it has shrunk, so the player
                // sees it pop out in place.
                BounceScale(*this, shovel->GetTransform(), glm::vec3(0.0f), kPopSeconds, [shovel] {
                    shovel->GetGameObject().SetActive(false);
                    shovel->GetTransform().Translate(kShovelAside);
                });
            }
            SetShown(_waterCan, false);
            if (_tree != nullptr) {
                // The full scale must be read before it is zeroed, or the tree would bounce from
                // zero to zero.
                const glm::vec3 full = _tree->GetTransform().LocalScale();
                SetShown(_tree, true);
                _tree->GetTransform().SetLocalScale(glm::vec3(0.0f));
                BounceScale(*this, _tree->GetTransform(), full, kPopSeconds);
            }
            SetWeights(100.0f, 100.0f, 100.0f);
            SetShown(_ui, false);
            break;
        case TypeStage::TREE_DOWN:
            // The tree's collider has been off since DIG_LAWN and comes on only now that a tree
            // has been chosen.
            if (_tree != nullptr) _tree->ColladerEnable(true);
            SetWeights(100.0f, 100.0f, 100.0f);
            SetShown(_ui, false);
            break;
        case TypeStage::TREE_GROW:
            if (_waterCan != nullptr) {
                const glm::vec3 full = _waterCan->GetTransform().LocalScale();
                SetShown(_waterCan, true);
                _waterCan->GetTransform().SetLocalScale(glm::vec3(0.0f));
                // The cursor, stopped in SELECT, starts again once the can has popped in to its
                // full size.
                BounceScale(*this, _waterCan->GetTransform(), full, kPopSeconds,
                            [this] { StartCursor(); });
            }
            SetShown(_shovelRender, false);
            // The heap drops to 0 at once, while the hole stays at 100 and closes as the tree is
            // watered.
            SetWeights(100.0f, 100.0f, 0.0f);
            SetShown(_ui, false);
            break;
        case TypeStage::DONE:
            StopCursor();
            if (_waterCan != nullptr) {
                BounceScale(*this, _waterCan->GetTransform(), glm::vec3(0.0f), kPopSeconds);
            }
            SetWeights(0.0f, 0.0f, 0.0f);
            SetShown(_ui, false);
            // The phase finishes right away, without waiting for the can to shrink.
            Finish();
            break;
    }
}

void TileTree::Finish() {
    if (_showPopup) {
        EndPhaseWithThumbsUp();
    } else {
        EndPhase(this);
    }
}

void TileTree::SetWeights(float tree, float hole, float heap) {
    if (_tree != nullptr) SetWeight(_tree->SkinMashRend(), tree);
    SetWeight(_lawnSkinn, hole);
    SetWeight(_hillSkinn, heap);
}

// A tool is whatever hangs below the cursor, so other colliders that enter a trigger neither dig
// nor water.
bool TileTree::IsTool(const engine::Collider& other) const {
    return _cursor != nullptr && other.GetTransform().IsChildOf(_cursor->GetTransform());
}

void TileTree::StopCursor() {
    if (_cursor != nullptr) _cursor->StopHandler();
}

void TileTree::StartCursor() {
    if (_cursor != nullptr) _cursor->StartHandler();
}

void TileTree::OnTriggerLawn(TriggerDetectorPiece&, engine::Collider& other) {
    if (_stage != TypeStage::DIG_LAWN || _shovel == nullptr || !IsTool(other)) return;
    // This handler is called again and again while the tool stays on the lawn; the shovel drops
    // requests during a dig, so each finished animation adds one step of depth.
    _shovel->RunDigAnimation([this] { AddProgressLawn(); });
    SetShown(_ui, false);
}

void TileTree::OnTriggerHill(TriggerDetectorPiece&, engine::Collider&) {}

void TileTree::AddProgressLawn() {
    if (_stage != TypeStage::DIG_LAWN) return;
    const float deeper = WeightOf(_lawnSkinn) + _speedProgressDig;
    SetWeight(_lawnSkinn, deeper);
    SetWeight(_hillSkinn, deeper);
    if (HitFeedback* feedback = JobHitFeedback(*this)) {
        feedback->Hit(_lawnSkinn != nullptr ? _lawnSkinn->GetTransform().Position()
                                            : GetTransform().Position());
    }
    // The weights stop at 100; the depth dug decides.
    if (deeper / 100.0f < 1.0f) return;
    EventManager::EmitEvent(EventNames::SHOW_SELECT_MENU, MyUtilites::Payload::Record(_dataSelect));
    NextStage();
}

void TileTree::OnSelectTree(const MyUtilites::Payload& payload) {
    if (_stage != TypeStage::SELECT) return;
    const auto* item = payload.As<ItemSelectGameObject>();
    // Without a usable item or a tree the stage stays at SELECT, so another choice can still be
    // made.
    if (item == nullptr || _tree == nullptr) return;
    _tree->SelectTree(item->PrefGameObject());
    NextStage();
    SaveProgress(item->PrefGameObject());
}

void TileTree::SaveProgress(const engine::Prefab& pref) {
    // The choice is stored under _idSave in the Land found above this object; with no Land nothing
    // is saved.
    if (Land* land = GetGameObject().GetComponentInParent<Land>()) land->SavePref(_idSave, pref);
}

void TileTree::OnTriggerTreeEnter(TriggerDetectorPiece&, engine::Collider& other) {
    if (_stage == TypeStage::TREE_GROW && _waterCan != nullptr && IsTool(other))
        _waterCan->EnableWaterfall();
}

void TileTree::OnTriggerTreeExit(TriggerDetectorPiece&, engine::Collider& other) {
    if (_stage == TypeStage::TREE_GROW && _waterCan != nullptr && IsTool(other))
        _waterCan->DisableWaterfall();
}

// Watering counts only while the pointer is held. Each call takes _speedProgress off the tree's
// weight: at 0.5 it needs 200 calls from 100 to 0. The hole gets the same weight, so it closes as
// the tree grows, and at 0 the phase moves on to DONE.
void TileTree::OnTriggerTreeStay(TriggerDetectorPiece&, engine::Collider& other) {
    if (_stage != TypeStage::TREE_GROW || _tree == nullptr || !IsTool(other)) return;
    if (!GetEngine().GetInput().PointerHeld()) return;
    const float grown = std::max(0.0f, WeightOf(_tree->SkinMashRend()) - _speedProgress);
    SetWeight(_tree->SkinMashRend(), grown);
    SetWeight(_lawnSkinn, grown);
    if (TreeProgress() <= 0.0f) NextStage();
}

// Runs backwards: 1 before any watering, 0 when fully grown, and also 0 without a tree.
float TileTree::TreeProgress() const {
    return _tree != nullptr ? WeightOf(_tree->SkinMashRend()) / 100.0f : 0.0f;
}

// Rises from 0 to 1 during digging, then falls back to 0 with the watering.
float TileTree::LawnProgress() const {
    return WeightOf(_lawnSkinn) / 100.0f;
}

float TileTree::HillProgress() const {
    return WeightOf(_hillSkinn) / 100.0f;
}
