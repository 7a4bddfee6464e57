#pragma once

#include <memory>
#include <vector>

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class BuildingManager;

namespace engine {
class Material;
}

namespace content {

// Draws a finished plot at little cost. Once all its phases are built (at the end of a
// restored plot's first frame, or of the frame a plot in play ends its last phase in), what
// stands still on it merges
// into a few meshes, one per material, and what its walls and roof close in is no longer
// drawn: a street of finished houses then costs about what one house being built does.
class FinishedPlot : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whatever nobody can see once the plot is finished, such as the rooms of the house.
    std::vector<engine::GameObject*> _closedIn;
    // The material of the marks of empty places: a finished plot has none left, and the
    // marks its jobs leave under what filled them are not drawn.
    std::shared_ptr<engine::Material> _placeMarks;

private:
    void OnEndBuildManager(const MyUtilites::Payload& payload);
    engine::Routine FinishAtEndOfFrame();
    void HideWhatNobodySees();

    bool _finished = false;
    MyUtilites::Subscription _onEnd =
        MyUtilites::On<&FinishedPlot::OnEndBuildManager>(this, EventNames::ON_END_BUILD_MANAGER);
};

}  // namespace content
