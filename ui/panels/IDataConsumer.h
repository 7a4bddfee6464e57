#pragma once

#include "ui/panels/IDataProvider.h"

namespace Modules::UI {

// A component of a panel that takes the data the panel is opened with.
class IDataConsumer {
public:
    virtual ~IDataConsumer() = default;
    virtual void SetData(IDataProvider& dataProvider) = 0;
};

}  // namespace Modules::UI
