#include "construction/interior/AnimationSequenceUpDown.h"

#include <cstdint>
#include <map>
#include <string_view>

#include "construction/kit/PoseTweens.h"
#include "platform/engine/Engine.h"

namespace {

using DataObjectAnimation = AnimationSequenceUpDown::DataObjectAnimation;

// Heights to a millionth, truncated, so that objects laid at one height share a layer
// whatever the rounding of their positions. An object hidden at grouping time (a stand-in
// that a restored look replaced) is no part of the house: bringing it back would show it.
std::vector<DataObjectAnimation> Layers(const std::vector<engine::Transform*>& objects) {
    std::map<int64_t, DataObjectAnimation> byHeight;
    for (engine::Transform* object : objects) {
        if (object == nullptr || !object->GetGameObject().ActiveInHierarchy()) continue;
        const glm::vec3 at = object->Position();
        // Heights 1.25 and 1.2500001 both give the key 1250000 and share a layer. The map sorts by
        // key, so the layers come out lowest first, the order that Lower needs and Lift reverses.
        DataObjectAnimation& layer =
            byHeight[static_cast<int64_t>(static_cast<double>(at.y) * 1000000.0)];
        // The two lists grow together: index i in both means the same object, and the routines
        // rely on that.
        layer.objs.push_back(object);
        layer.defaultpositions.push_back(at);
    }
    std::vector<DataObjectAnimation> layers;
    for (auto& [key, layer] : byHeight)
        layers.push_back(std::move(layer));
    return layers;
}

}  // namespace

// Call it while the objects are active and at home, and not while a routine runs: it replaces the
// lists the routines are walking.
void AnimationSequenceUpDown::Init() {
    _layersObjects = Layers(_objectsToAnimation);
    _layersObjectsIntersectDown = Layers(_objectsToAnimationIntersectDown);
}

void AnimationSequenceUpDown::AnimationUp(Completion completeCallback) {
    StartRoutine(Lift(std::move(completeCallback)));
}

// With the default times and three layers, the layers start at 0, 0.1 and 0.2 s and the completion
// comes at about 0.7 s, after the last has risen.
engine::Routine AnimationSequenceUpDown::Lift(Completion completeCallback) {
    const glm::vec3 raise(0.0f, _startYOffsetBrick, 0.0f);
    for (auto layer = _layersObjects.rbegin(); layer != _layersObjects.rend(); ++layer) {
        for (size_t i = layer->objs.size(); i-- > 0;) {
            // The tween's callback runs after the loop has moved on, so it keeps the object
            // itself, not the index.
            engine::GameObject* object = &layer->objs[i]->GetGameObject();
            pose_tweens::MoveTo(*this, *layer->objs[i], layer->defaultpositions[i] + raise,
                                _timeAnimation)
                .SetEase(engine::Ease::InSine)
                .OnComplete([object] { object->SetActive(false); });
        }
        co_await engine::WaitForSeconds{_delayBetweenObjects};
    }
    co_await engine::WaitForSeconds{_timeAnimation};
    if (completeCallback) completeCallback();
}

void AnimationSequenceUpDown::AnimationDown(Completion completeCallback) {
    // Binds to a member, not a copy: Lower holds this reference across its waits, so a local list
    // would be gone by then.
    const auto& layers =
        _layersObjectsIntersectDown.empty() ? _layersObjects : _layersObjectsIntersectDown;
    StartRoutine(Lower(layers, 0.0f, std::move(completeCallback)));
}

engine::Routine AnimationSequenceUpDown::Lower(const std::vector<DataObjectAnimation>& layers,
                                               float lift, Completion completeCallback) {
    const glm::vec3 raise(0.0f, lift, 0.0f);
    for (const DataObjectAnimation& layer : layers) {
        for (size_t i = 0; i < layer.objs.size(); ++i) {
            // Lift left the object inactive, so it must be shown before it can be seen coming
            // down.
            layer.objs[i]->GetGameObject().SetActive(true);
            pose_tweens::MoveTo(*this, *layer.objs[i], layer.defaultpositions[i] + raise,
                                _timeAnimation)
                .SetEase(engine::Ease::InSine);
        }
        co_await engine::WaitForSeconds{_delayBetweenObjects};
    }
    co_await engine::WaitForSeconds{_timeAnimation};
    if (completeCallback) completeCallback();
}

void AnimationSequenceDown::AnimationDown(Completion completeCallback) {
    // There is no fallback to the first list here. By default an object grouped at height 3 stops
    // at 9.
    StartRoutine(
        Lower(LayersObjectsIntersectDown(), _startYOffsetBrick, std::move(completeCallback)));
}

// Changes only the first list, and takes effect at the next Init. With the anchor at x 2, z 5, a
// brick at x 1, z 6 is dropped, while one at x 3 or at z 4 stays.
void AnimationSequenceUpDown::EditorFiltrationBrick() {
    if (_anchor == nullptr) return;
    const glm::vec3 anchor = _anchor->Position();
    std::erase_if(_objectsToAnimation, [&](const engine::Transform* object) {
        if (!std::string_view(object->GetGameObject().Name()).starts_with("Brick")) return false;
        const glm::vec3 at = object->Position();
        return !(at.x > anchor.x || at.z < anchor.z);
    });
}
