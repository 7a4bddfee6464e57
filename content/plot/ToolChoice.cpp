#include "content/plot/ToolChoice.h"

#include "construction/kit/ChoiceProgress.h"
#include "content/plot/PlotBuilder.h"
#include "core/events/EventNames.h"
#include "input/SelectTool.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectInt.h"

namespace content {
namespace {

// Skin numbers; 0 would mean "not chosen yet", so the looks start at 1.
constexpr int kPlainTrowel = 1;
constexpr int kGoldenTrowel = 2;

}  // namespace

SelectTool& ToolChoice(PlotBuilder& build) {
    // Saved like every top-level phase: unsaved, a finished plot would start it again on
    // the next launch and end its building a second time.
    auto& choice = build.AddPhase<SelectTool>(
        build.PhasesRoot(),
        {.name = "Trowel Choice", .type = TypeCompleteBuildPhase::ONLY_SELF, .saveKey = "TROWEL"});
    choice._type = TypeSwitcherTool::PUTTY_KNIFE;
    // One step, the pick, shown as still to take while the popup waits.
    choice.GetGameObject().AddComponent<ChoiceProgress>();
    auto& options = choice.GetGameObject().AddComponent<ItemSelectAssets>();
    // A popup offers the second option; closing it takes the first.
    choice._data._reward_key_event = "skin_putty_knife";
    choice._data._caption = "The trowel you lay the bricks with";
    choice._data._items = {
        &options.Add<ItemSelectInt>(std::string(EventNames::SELECTED_PUTTY_KNIFE), "icon_trowel",
                                    kPlainTrowel),
        &options.Add<ItemSelectInt>(std::string(EventNames::SELECTED_PUTTY_KNIFE),
                                    "icon_trowel_gold", kGoldenTrowel),
    };
    return choice;
}

Job TrowelJob() {
    return {.name = "trowel",
            .build = [](PlotSoFar& plot) { plot.phases.push_back(&ToolChoice(plot.build)); }};
}

}  // namespace content
