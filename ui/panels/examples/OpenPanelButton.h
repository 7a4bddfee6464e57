#pragma once

#include "platform/engine/Component.h"
#include "ui/panels/examples/EnumExample.h"

namespace UIExample {

// Opens its example panel; bound to an interface button.
class OpenPanelButton : public engine::Component {
public:
    void OpenPanel();

    EnumExample _id = EnumExample::A;
};

}  // namespace UIExample
