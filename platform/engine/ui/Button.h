#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/ClickEvent.h"
#include "platform/engine/ui/Rect.h"

namespace engine {

// Something to tap. A press that lands on the button (on its own rectangle, or on a raycast
// target among its children) and is released over it again clicks it, when the button is
// enabled, active and interactable at both moments. A button that is not interactable still
// catches the pointer, but does not click.
class Button final : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    ClickEvent& OnClick() { return _onClick; }

    // Where it is drawn now, in screen pixels.
    Rect ScreenRect() const;

private:
    bool _interactable = true;
    ClickEvent _onClick;
};

}  // namespace engine
