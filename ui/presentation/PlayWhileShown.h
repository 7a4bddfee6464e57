#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/tween/Tween.h"

// Plays a tween of its object's only while the object is shown: a hidden picture's endless
// animation costs next to nothing a frame. A tween given while the object is hidden waits
// for it to show before it begins; hidden again, it holds, and goes on from there.
class PlayWhileShown : public engine::Component {
public:
    void SetTween(engine::TweenRef tween);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenRef _tween;
};
