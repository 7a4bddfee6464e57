#pragma once

#include "core/events/Payload.h"
#include "platform/engine/Component.h"

// Shows the interface hint while "SHOW_TUTOR_UI" holds, until "HIDE_TUTOR_UI".
class TutorMenu : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    engine::GameObject* _container = nullptr;

private:
    void OnShow(const MyUtilites::Payload& payload);
    void OnHide(const MyUtilites::Payload& payload);
};
