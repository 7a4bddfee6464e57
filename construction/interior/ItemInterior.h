#pragma once

#include <functional>
#include <string>

#include "construction/kit/CreatorShadow.h"
#include "platform/engine/Component.h"
#include "ui/popups/DataSelect.h"

class ItemSelectGameObject;

namespace engine {
class MeshRenderer;
}

// One piece of furniture: hidden at home behind its ghost outline until the interior hands
// it to the cursor; carried near its ghost, it snaps home.
class ItemInterior : public engine::Component {
public:
    using Completion = std::function<void(ItemInterior*)>;

    // The item snaps home once it is this near its ghost (a distance, not its square).
    static constexpr float MIN_SQR_DISTANCE_TO_COMPLETE = 0.4f;

    // Hides the item and shows its ghost.
    void Init();
    void CreateShadow(bool disableRef);
    // Puts the item on the cursor; `callbackComplete` hears when it is home.
    void Activate(engine::Transform& cursor, Completion callbackComplete);
    // Gives the item the chosen model's look, saves the choice and starts placing again.
    void ReplaceRender(const ItemSelectGameObject& data, engine::Transform& cursor,
                       Completion callbackComplete);

    // The models offered for this piece; none when empty.
    const DataSelect& GetDataSelect() const { return _dataSelect; }
    const CreatorShadow::DataShadow& Shadow() const { return _dataShadow; }

    std::string _idSave;
    DataSelect _dataSelect;
    float _timeAnimation = 1.0f;
    float _delayComplete = 1.0f;

private:
    engine::Routine WatchSnap();

    engine::MeshRenderer* _render = nullptr;
    CreatorShadow::DataShadow _dataShadow;
    engine::Transform* _cursor = nullptr;
    Completion _callbackComplete;
    engine::RoutineHandle _cor;
};
