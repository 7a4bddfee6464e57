#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/Component.h"

// Lifts parts of the house (walls, roof) away layer by layer, from the top down, to open
// it, and brings them back from the bottom up. Layers are the objects at one world height.
class AnimationSequenceUpDown : public engine::Component {
public:
    // Objects at one height, with the world positions they had when grouped.
    struct DataObjectAnimation {
        std::vector<engine::Transform*> objs;
        std::vector<glm::vec3> defaultpositions;
    };
    using Completion = std::function<void()>;

    // Groups both lists into layers, lowest first.
    void Init();
    void AnimationUp(Completion completeCallback);
    virtual void AnimationDown(Completion completeCallback);
    // Keeps, of the objects named "Brick…", those beyond `_anchor` in x or before it in z,
    // the walls between the anchor and the view; every other object stays.
    void EditorFiltrationBrick();

    const std::vector<DataObjectAnimation>& LayersObjects() const { return _layersObjects; }
    const std::vector<DataObjectAnimation>& LayersObjectsIntersectDown() const {
        return _layersObjectsIntersectDown;
    }

    std::vector<engine::Transform*> _objectsToAnimation;
    std::vector<engine::Transform*> _objectsToAnimationIntersectDown;
    float _startYOffsetBrick = 6.0f;
    float _timeAnimation = 0.4f;
    float _delayBetweenObjects = 0.1f;
    engine::Transform* _anchor = nullptr;

protected:
    // Brings `layers` back from the lowest up, each object to its grouped position raised
    // by `lift`.
    engine::Routine Lower(const std::vector<DataObjectAnimation>& layers, float lift,
                          Completion completeCallback);

private:
    engine::Routine Lift(Completion completeCallback);

    std::vector<DataObjectAnimation> _layersObjects;
    std::vector<DataObjectAnimation> _layersObjectsIntersectDown;
};

// Brings only the second list back, and leaves it raised by the lift height.
class AnimationSequenceDown : public AnimationSequenceUpDown {
public:
    void AnimationDown(Completion completeCallback) override;
};
