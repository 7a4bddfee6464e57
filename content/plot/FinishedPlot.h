#pragma once

#include <memory>
#include <vector>

#include "content/plot/SettledParts.h"
#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class BuildPhase;
class BuildingManager;

namespace engine {
class Material;
}

namespace content {

// Draws what is built on a plot at little cost. What a phase leaves as it stays for good
// (laid courses, driven fence, set tiles, the painted roof) merges into a few meshes once the
// phase is built, and the marks of the places it filled are no longer drawn. Once all its
// phases are built (at the end of a restored plot's first frame, or of the frame a plot in
// play ends its last phase in), whatever stands still on the plot merges likewise, and what
// its walls and roof close in is no longer drawn: a street of finished houses then costs
// about what one house being built does.
class FinishedPlot : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // What the phases leave as it stays once each is built.
    std::vector<SettledParts> _settled;
    // Whatever nobody can see once the plot is finished, such as the rooms of the house.
    std::vector<engine::GameObject*> _closedIn;
    // The material of the marks of empty places: a built phase has none left, and the marks
    // its job leaves under what filled them are not drawn.
    std::shared_ptr<engine::Material> _placeMarks;

private:
    void OnEndBuildManager(const MyUtilites::Payload& payload);
    void OnNextPhase(const MyUtilites::Payload& payload);
    engine::Routine FinishAtEndOfFrame();
    engine::Routine SettleAtEndOfFrame();
    void HideWhatNobodySees();
    bool Mine(const MyUtilites::Payload& payload) const;

    // Which of _settled are merged.
    std::vector<bool> _settledMerged;
    bool _finished = false;
    MyUtilites::Subscriptions<2> _subscriptions{
        MyUtilites::On<&FinishedPlot::OnEndBuildManager>(this, EventNames::ON_END_BUILD_MANAGER),
        MyUtilites::On<&FinishedPlot::OnNextPhase>(this, EventNames::PRE_INIT_NEXT_BUILD_PHASE)};
};

}  // namespace content
