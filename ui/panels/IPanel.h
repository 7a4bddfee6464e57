#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace Modules::UI {

// A full-screen panel the panel manager can stack, known by its id.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual int Id() const = 0;
    // Each may span frames; the manager runs them as routines.
    virtual engine::Routine Show() = 0;
    virtual engine::Routine Hide() = 0;
    // The object the panel lives on; GetComponent looks there.
    virtual engine::GameObject& PanelObject() const = 0;

    // The component of type T on the panel's object, or null.
    template <class T>
    T* GetComponent() const {
        return PanelObject().GetComponent<T>();
    }
};

}  // namespace Modules::UI
