#pragma once

#include <algorithm>
#include <glm/vec3.hpp>
#include <vector>

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"

class AnimationSequenceUpDown;
class BaseTutor;
class ItemInterior;

// The furnishing phase: the walls and roof lift away, then each piece of furniture in turn
// (its model chosen first when it offers a choice) is carried on the cursor to its ghost;
// after the last one the house closes again and the phase ends.
class Interior : public BuildPhaseCursor {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;
    void ActivateNextItem();
    void CompleteItem(ItemInterior* item);
    void ReplaceItemRender(const MyUtilites::Payload& data);
    void OnCallbackEndPhase();

    // The item being placed, or none once every item is done.
    ItemInterior* CurrentActiveItem() const;
    // The house is open and an item is waiting for a choice or is on the cursor.
    bool Placing() const { return _placing; }
    int ItemCount() const { return static_cast<int>(_items.size()); }
    // The items set home: those before the current one, or all once none is left.
    int ItemsHome() const { return std::clamp(_idexActiveItem, 0, ItemCount()); }

    AnimationSequenceUpDown* _animationSequence = nullptr;
    // The hint among the phase's children, shown once the house has opened.
    BaseTutor* _tutor = nullptr;

private:
    engine::Routine Open();

    std::vector<ItemInterior*> _items;
    int _idexActiveItem = -1;
    glm::vec3 _startPosition{0.0f};
    bool _placing = false;
    // From the phase's start until it ends.

    MyUtilites::Subscription _onSelectedInterior =
        MyUtilites::On<&Interior::ReplaceItemRender>(this, EventNames::SELECTED_INTERIOR);
};
