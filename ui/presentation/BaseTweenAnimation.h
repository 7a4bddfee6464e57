#pragma once

#include <functional>

#include "platform/engine/Component.h"

// An animation of another object that scene data can choose: Play runs it on a subject and
// calls back when it has ended.
class BaseTweenAnimation : public engine::Component {
public:
    using Callback = std::function<void()>;

    virtual void Play(engine::Transform& subject, Callback callback);
    virtual void Animation(engine::Transform& subject, Callback callback);

    float _timeAnimation = 0.3f;
};
