#include "content/plot/DoorPaint.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "construction/door/DoorCoat.h"
#include "construction/door/DoorPaintGuide.h"
#include "construction/door/DoorPainting.h"
#include "content/plot/JobFeedback.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/TutorHints.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/engine/render/Shaders.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectColor.h"
#include "ui/tutor/TutorInputWait.h"

namespace content {
namespace {

// A door colour on offer: its swatch's sprite name (the colour as "#rrggbb", which the menu's
// button paints) and the colour.
struct DoorColour {
    std::string_view swatch;
    engine::Color color;
};

// Front-door colours that stand out from pale walls and white frames; each plot of a street
// offers them from another place in the list, so neighbours' first picks differ.
constexpr std::array kDoorColours{
    DoorColour{"swatch#b3262e", {0.702f, 0.149f, 0.180f, 1.0f}},  // pillar-box red
    DoorColour{"swatch#1f4e79", {0.122f, 0.306f, 0.475f, 1.0f}},  // navy
    DoorColour{"swatch#2e7d4f", {0.180f, 0.490f, 0.310f, 1.0f}},  // racing green
    DoorColour{"swatch#f2c14e", {0.949f, 0.757f, 0.306f, 1.0f}},  // mustard
    DoorColour{"swatch#6a4c93", {0.416f, 0.298f, 0.576f, 1.0f}},  // plum
    DoorColour{"swatch#3a3d44", {0.227f, 0.239f, 0.267f, 1.0f}},  // graphite
};
constexpr std::size_t kColoursOffered = 4;

// The door's piece among the windows and doors, where the plot's first door stands.
constexpr std::string_view kDoorPiece = "Windows And Doors/DOOR";
// The coat covers the door's leaf inside its frame and stands just before its knob, so the
// paint hides the knob's style as a fresh coat over a whole door would.
constexpr glm::vec2 kCoatSize{1.04f, 1.98f};
constexpr float kCoatOut = 0.13f;
// The door seen from the path, a little above a person's eyes: it stands in the upper middle
// of a portrait screen with room round it, the colour menu below it.
constexpr glm::vec3 kViewFrom{0.0f, 2.4f, -5.4f};
constexpr glm::vec3 kViewAim{0.0f, 0.3f, 0.0f};
constexpr engine::Color kPaintSparks{1.0f, 1.0f, 1.0f, 1.0f};

// The coat on the door's piece, bare until its painting starts.
DoorCoat& Coat(engine::GameObject& door) {
    engine::GameObject& object =
        PlacedChild(door, "Door Coat", {0.0f, kCoatSize.y * 0.5f, -kCoatOut}, {-90.0f, 0.0f, 0.0f});
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMesh(engine::PlaneMesh(kCoatSize));
    renderer.SetSharedMaterial(
        std::make_shared<engine::Material>(std::string(engine::shaders::kStandard), "Door Coat"));
    auto& coat = object.AddComponent<DoorCoat>();
    coat._size = kCoatSize;
    coat._renderer = &renderer;
    return coat;
}

const DoorColour& Offered(int variant, std::size_t nth) {
    return kDoorColours[(static_cast<std::size_t>(variant) + nth) % kDoorColours.size()];
}

void Colours(DoorPainting& painting, int variant) {
    auto& options = painting.GetGameObject().AddComponent<ItemSelectAssets>();
    painting._colors._reward_key_event = "door_color";
    painting._colors._caption = "The colour you paint the front door";
    for (std::size_t i = 0; i < kColoursOffered; ++i) {
        const DoorColour& colour = Offered(variant, i);
        painting._colors._items.push_back(&options.Add<ItemSelectColor>(
            "SELECTED_COLOR", std::string(colour.swatch), colour.color));
    }
}

// A hand rubbing across the door when the finger rests.
void Hint(DoorPainting& painting, const DoorCoat& coat) {
    engine::GameObject& parent = painting.GetGameObject();
    const glm::vec3 from = coat.WorldOf({0.2f, 0.5f});
    const glm::vec3 to = coat.WorldOf({0.8f, 0.5f});
    engine::GameObject& hint =
        DragHint(parent, "Door Paint Hint", parent.GetTransform().InverseTransformPoint(from),
                 {glm::vec3(0.0f), to - from});
    AddHint<TutorInputWait>(hint, true, true, false);
    painting._disableAfteComplete.push_back(&hint);
}

void BuildDoorPaint(PlotSoFar& plot) {
    PlotBuilder& build = plot.build;
    engine::Transform* door = build.Props().GetTransform().Find(kDoorPiece);
    if (door == nullptr) return;
    DoorCoat& coat = Coat(door->GetGameObject());
    auto& painting =
        build.AddPhase<DoorPainting>(build.PhasesRoot(), {.name = "Door Paint",
                                                          .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                          .saveKey = "DOOR_PAINT",
                                                          .eventId = TypeEventID::DOOR_PAINT});
    painting._coat = &coat;
    // The door's frame has its outside towards -z; the group it stands in lies on the plot.
    const glm::vec3 at = door->LocalPosition();
    painting._camera = &build.View("Door Paint View", at + door->TransformDirection(kViewFrom),
                                   at + door->TransformDirection(kViewAim));
    Colours(painting, plot.variant);
    painting._feedback =
        &AddHitFeedback(painting.GetGameObject(), kPaintSparks, SoundEvents::SOLUTION_SMEARING);
    painting.GetGameObject().AddComponent<DoorPaintGuide>()._painting = &painting;
    Hint(painting, coat);
    plot.phases.push_back(&painting);
}

}  // namespace

std::vector<engine::Color> DoorColoursOffered(int variant) {
    std::vector<engine::Color> colours;
    for (std::size_t i = 0; i < kColoursOffered; ++i)
        colours.push_back(Offered(variant, i).color);
    return colours;
}

Job DoorPaintJob() {
    return {.name = "door paint", .build = BuildDoorPaint};
}

}  // namespace content
