#pragma once

#include <glm/vec3.hpp>

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "input/BaseGameCursor.h"

class CursorPath;

// A cursor dragged by the finger anywhere on the screen, relative to where the drag began:
// frame by frame it follows the finger's displacement over the ground, never jumping to it.
class CustomGameCursor : public BaseGameCursor {
public:
    void StartHandler() override;
    void StopHandler() override;
    bool Handling() const override { return _cor.Running(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnShowPanelFocus();
    void OnHidePanelFocus();

    engine::Transform* _anchorBoundsMouseController = nullptr;
    glm::vec3 _boundsMouseController{1.0f};
    float _sence = 0.005f;
    // A line the tool keeps to within its area, when its job has one.
    CursorPath* _path = nullptr;

private:
    engine::Routine FollowInput();

    engine::RoutineHandle _cor;
    glm::vec3 _lastMousePosition{0.0f};
    bool _blockMoveHandler = false;

    MyUtilites::Subscriptions<2> _subscriptions{
        MyUtilites::On<&CustomGameCursor::OnShowPanelFocus>(this, EventNames::SHOW_PANEL_UI_FOCUS),
        MyUtilites::On<&CustomGameCursor::OnHidePanelFocus>(this, EventNames::HIDE_PANEL_UI_FOCUS),
    };
};
