#pragma once

namespace Modules::UI {

// Marks a panel that lives only while it is shown: once hidden, the manager calls Destroy()
// and then destroys the panel's object; opening its id again makes a new copy.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};

}  // namespace Modules::UI
