#include "content/plot/ExteriorChoice.h"

#include <array>
#include <string>
#include <vector>

#include "construction/interior/ConsumerLoad.h"
#include "construction/interior/Door.h"
#include "construction/interior/ExteriorProgress.h"
#include "construction/interior/HouseExteriorSelect.h"
#include "construction/interior/Window.h"
#include "content/models/Openings.h"
#include "content/plot/ExteriorIcons.h"
#include "content/plot/HousePlan.h"
#include "content/plot/PlotBuilder.h"
#include "core/events/EventNames.h"
#include "core/phases/SwitcherObject.h"
#include "platform/engine/Engine.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectWindows.h"

namespace content {
namespace {

using models::OpeningStyle;
using PieceKind = OpeningKind;

// A window or door in one of the house's openings: where its model stands (the middle of a
// window, the bottom middle of a door, both in the middle of the wall), turned so that its
// outside faces out of the wall.
struct Opening {
    PieceKind kind;
    glm::vec3 at;
    float yaw;
};

std::vector<Opening> OpeningsOf(const HousePlan& plan) {
    std::vector<Opening> openings;
    for (const WallPlan& wall : plan.walls) {
        for (const WallOpening& gap : wall.openings) {
            const OpeningPose pose = PoseOf(wall, gap);
            // A window's pose is given at its bottom edge, so it goes up by half its height: one
            // 1.2 high is lifted by 0.6. A door stays at its bottom.
            const float up = gap.kind == PieceKind::Door ? 0.0f : gap.height * 0.5f;
            // The step against Outward() by half the wall's thickness brings the piece to the
            // middle of the wall, where an Opening has to stand.
            openings.push_back({gap.kind,
                                pose.bottomMiddle - wall.Outward() * (kWallThickness * 0.5f) +
                                    glm::vec3(0.0f, up, 0.0f),
                                pose.yaw});
        }
    }
    return openings;
}
// Each piece pops up this far out from its wall and this high, then flies in.
constexpr float kStartOut = 2.2f;
constexpr float kStartUp = 1.2f;
constexpr float kFlySeconds = 0.45f;

// The styles on offer on a plot, in menu order; the middle plot offers two (a popup).
std::vector<OpeningStyle> StylesOf(int variant) {
    // The remainder makes the offers repeat every three variants: variant 4 gives 1 and so the
    // two-style menu, while 0 and 3 both reach the default.
    switch (variant % 3) {
        case 1:
            return {OpeningStyle::Classic, OpeningStyle::Modern};
        case 2:
            return {OpeningStyle::Cottage, OpeningStyle::Modern, OpeningStyle::Seaside,
                    OpeningStyle::Classic};
        default:
            return {OpeningStyle::Classic, OpeningStyle::Cottage, OpeningStyle::Modern,
                    OpeningStyle::Seaside};
    }
}

using Model = engine::GameObject& (*)(engine::GameObject&, OpeningStyle);

Model ModelOf(PieceKind kind) {
    switch (kind) {
        case PieceKind::SmallWindow:
            return models::SmallWindowModel;
        case PieceKind::Door:
            return models::DoorModel;
        case PieceKind::Window:
            break;
    }
    // Windows leave the switch by break and end here, so the function returns a model on every
    // path.
    return models::WindowModel;
}

engine::Prefab Template(PieceKind kind, OpeningStyle style) {
    // The kind's numeric value is the index, so these names must stay in the order of the enum,
    // counted from zero. The style's number ends the prefab's name, as in "Door 2", so reordering
    // the styles would rename the prefabs.
    static constexpr std::array kNames{"Window", "Small Window", "Door"};
    // Kind and style are captured by value, so the prefab can build its model long after this call
    // has returned.
    return {std::string(kNames[static_cast<size_t>(kind)]) + " " +
                std::to_string(static_cast<int>(style)),
            [kind, style](engine::GameObject& root) { ModelOf(kind)(root, style); }};
}

// Windows are numbered in the plan's order, doors apart; the first door is plain "DOOR".
std::string SaveId(PieceKind kind, int nth) {
    // Both window sizes share one count. The ids follow from the order of walls and openings in
    // the plan, so reordering those gives the pieces other ids.
    if (kind != PieceKind::Door) return "WINDOW_" + std::to_string(nth);
    return nth == 0 ? "DOOR" : "DOOR_" + std::to_string(nth);
}

}  // namespace

HouseExteriorSelect& ExteriorChoice(PlotBuilder& build, int variant,
                                    std::vector<engine::Transform*>& pieces) {
    auto& select = build.AddPhase<HouseExteriorSelect>(build.PhasesRoot(),
                                                       {.name = "Windows And Doors",
                                                        .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                        .saveKey = "EXTERIOR",
                                                        .eventId = TypeEventID::EXTERIOR_SELECT});
    select._timeMove = kFlySeconds;
    select.GetGameObject().AddComponent<ExteriorProgress>();
    // The house's front square on from a little above, over the street's trees: its roof's
    // eaves and the windows flying in from in front of it in frame with a margin on a
    // portrait phone.
    select._camera = &build.View("Windows View", {0.0f, 8.5f, -20.0f}, {0.0f, 1.6f, 0.0f});

    auto& options = select.GetGameObject().AddComponent<ItemSelectAssets>();
    select._dataAssets._caption = "Fitted all round the house";
    for (const OpeningStyle style : StylesOf(variant)) {
        auto& option = options.Add<ItemSelectWindows>();
        option._keyEvent = std::string(EventNames::SELECTED_EXTERIOR);
        option._iconPreview = ExteriorIcon(build.GetEngine().Interface().Pictures(), style);
        option.prefWindow = Template(PieceKind::Window, style);
        option.prefSmallWindow = Template(PieceKind::SmallWindow, style);
        option.prefDoor = Template(PieceKind::Door, style);
        select._dataAssets._items.push_back(&option);
    }

    // The pieces wait hidden in their openings; a restored plot shows them with the saved
    // style in place of the builder's plain frames.
    auto& restored = select.GetGameObject().AddComponent<SwitcherObject>();
    engine::GameObject& group = build.Prop("Windows And Doors", glm::vec3(0.0f));
    int windowsSoFar = 0;
    int doorsSoFar = 0;
    for (const Opening& opening : OpeningsOf(HousePlanOf(variant))) {
        int& nth = opening.kind == PieceKind::Door ? doorsSoFar : windowsSoFar;
        const std::string id = SaveId(opening.kind, nth++);
        engine::GameObject& piece = PlacedChild(group, id, opening.at, {0.0f, opening.yaw, 0.0f});
        piece.SetActive(false);
        engine::GameObject& plain = ModelOf(opening.kind)(piece, OpeningStyle::Plain);
        HouseSkin* skin = nullptr;
        if (opening.kind == PieceKind::Door) {
            skin = &piece.AddComponent<Door>();
        } else {
            auto& window = piece.AddComponent<Window>();
            window._isSmallWindow = opening.kind == PieceKind::SmallWindow;
            skin = &window;
        }
        skin->_idSave = id;
        skin->_defaultSkin = &plain;

        engine::GameObject& saved = PlacedChild(piece, "Saved Look", glm::vec3(0.0f));
        saved.SetActive(false);
        auto& load = saved.AddComponent<ConsumerLoad>();
        load._idSave = skin->_idSave;
        load._defaultSkin = &plain;
        restored._objectsToEnable.push_back(&piece);
        restored._objectsToEnable.push_back(&saved);

        const glm::vec3 outwards = piece.GetTransform().TransformDirection({0.0f, 0.0f, -1.0f});
        engine::Transform& start =
            PlacedChild(group, piece.Name() + " Start",
                        opening.at + outwards * kStartOut + glm::vec3(0.0f, kStartUp, 0.0f))
                .GetTransform();
        select._objects.push_back(&piece.GetTransform());
        select._startPoints.push_back(&start);
        pieces.push_back(&piece.GetTransform());
    }
    return select;
}

std::vector<engine::Prefab> ExteriorCatalogue() {
    std::vector<engine::Prefab> catalogue;
    // Four styles by three kinds make 12 prefabs. The plain style is left out, as no menu offers
    // it; a style newly offered in StylesOf has to be added here too.
    for (const OpeningStyle style : {OpeningStyle::Classic, OpeningStyle::Cottage,
                                     OpeningStyle::Modern, OpeningStyle::Seaside}) {
        for (const PieceKind kind : {PieceKind::Window, PieceKind::SmallWindow, PieceKind::Door})
            catalogue.push_back(Template(kind, style));
    }
    return catalogue;
}

Job WindowsJob() {
    return {
        .name = "windows",
        .build =
            [](PlotSoFar& plot) {
                plot.phases.push_back(&ExteriorChoice(plot.build, plot.variant, plot.houseParts));
            },
        .needs = [] { return JobNeeds{.catalogue = ExteriorCatalogue()}; }};
}

}  // namespace content
