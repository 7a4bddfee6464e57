#include "content/plot/InteriorFurnishing.h"

#include <array>
#include <string>

#include "construction/interior/AnimationSequenceUpDown.h"
#include "construction/interior/ConsumerLoad.h"
#include "construction/interior/Interior.h"
#include "construction/interior/InteriorGuide.h"
#include "construction/interior/InteriorProgress.h"
#include "construction/interior/ItemInterior.h"
#include "construction/kit/ToolOverTarget.h"
#include "content/models/Furniture.h"
#include "content/models/JobTools.h"
#include "content/models/ModelCache.h"
#include "content/models/PlotBase.h"
#include "content/plot/AimedHint.h"
#include "content/plot/InteriorIcons.h"
#include "content/plot/JobFeedback.h"
#include "content/plot/JobView.h"
#include "content/plot/PlotBuilder.h"
#include "core/events/EventNames.h"
#include "core/phases/SwitcherObject.h"
#include "input/CursorUnderFinger.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectGameObject.h"

namespace content {
namespace {

using models::FurnitureKind;

struct Look {
    // Names both the object and the template made from this look, so it has to stay unique among
    // the looks a player can pick.
    const char* name;
    engine::Color color;
};

// A piece of furniture at its home (plot x and z on the floor, and its turn), in the looks
// it may take: the first is its own; with more than one the player picks.
struct Piece {
    FurnitureKind kind;
    // Goes to the placed piece and, where there is a choice, to the ConsumerLoad of its furnished
    // copy; the two must keep the same key.
    const char* idSave;
    glm::vec2 at;
    float yaw;
    // Must hold at least one look, as `front()` is taken without a check.
    std::vector<Look> looks;
};

constexpr engine::Color kTeal{0.27f, 0.62f, 0.66f, 1.0f};
constexpr engine::Color kCoral{0.93f, 0.50f, 0.45f, 1.0f};
constexpr engine::Color kMustard{0.93f, 0.75f, 0.30f, 1.0f};
constexpr engine::Color kDenim{0.42f, 0.53f, 0.82f, 1.0f};
constexpr engine::Color kStone{0.62f, 0.62f, 0.64f, 1.0f};
constexpr engine::Color kRose{0.95f, 0.62f, 0.70f, 1.0f};
constexpr engine::Color kSky{0.55f, 0.74f, 0.96f, 1.0f};
constexpr engine::Color kWhite{0.95f, 0.95f, 0.93f, 1.0f};
constexpr engine::Color kOak{0.80f, 0.60f, 0.40f, 1.0f};
constexpr engine::Color kMint{0.60f, 0.85f, 0.75f, 1.0f};
constexpr engine::Color kCream{0.96f, 0.90f, 0.76f, 1.0f};
constexpr engine::Color kSage{0.62f, 0.76f, 0.58f, 1.0f};
constexpr engine::Color kLeaf{0.36f, 0.70f, 0.36f, 1.0f};

// The living room on the left (looking from the street), the bedroom on the right. Rugs
// go down first, so that the rest stands on them.
std::vector<Piece> Rooms(int variant) {
    // The variant changes nothing but this rug: even plots get cream, odd ones sage. The rug has a
    // single look, so it never reaches the options or the catalogue.
    const engine::Color rug = variant % 2 == 0 ? kCream : kSage;
    return {
        {FurnitureKind::Rug, "", {-2.0f, 0.3f}, 0.0f, {{"Rug", rug}}},
        {FurnitureKind::Sofa,
         "SOFA",
         {-2.0f, 1.9f},
         0.0f,
         {{"Sofa Teal", kTeal},
          {"Sofa Coral", kCoral},
          {"Sofa Mustard", kMustard},
          {"Sofa Stone", kStone}}},
        {FurnitureKind::Armchair,
         "ARMCHAIR",
         {-3.25f, 0.2f},
         -90.0f,
         {{"Armchair Denim", kDenim}, {"Armchair Stone", kStone}}},
        {FurnitureKind::CoffeeTable, "", {-2.0f, 0.35f}, 0.0f, {{"Coffee Table", kOak}}},
        {FurnitureKind::FloorLamp, "", {-3.3f, 2.3f}, 0.0f, {{"Floor Lamp", kCream}}},
        {FurnitureKind::Rug, "", {2.2f, -0.9f}, 0.0f, {{"Rug Bedroom", kSky}}},
        {FurnitureKind::Bed, "BED", {2.3f, 1.75f}, 0.0f, {{"Bed Rose", kRose}, {"Bed Sky", kSky}}},
        {FurnitureKind::Nightstand, "", {3.4f, 2.45f}, 0.0f, {{"Nightstand", kWhite}}},
        {FurnitureKind::Wardrobe,
         "WARDROBE",
         {3.45f, -1.5f},
         90.0f,
         {{"Wardrobe White", kWhite},
          {"Wardrobe Oak", kOak},
          {"Wardrobe Mint", kMint},
          {"Wardrobe Rose", kRose}}},
        {FurnitureKind::Plant, "", {0.7f, -2.3f}, 0.0f, {{"Plant", kLeaf}}},
    };
}

// A piece in one of its looks, as a template a choice offers and a plot remembers.
engine::Prefab Template(FurnitureKind kind, const Look& look) {
    // Kind and look are captured by value because the template outlives the table that Rooms
    // returned, which is gone once the caller's loop ends.
    return {look.name, [kind, look](engine::GameObject& root) {
                auto& renderer = root.AddComponent<engine::MeshRenderer>();
                // The engine is taken from the object being filled, so a template can be made
                // where no engine is at hand, as in FurnitureCatalogue.
                renderer.SetSharedMesh(models::FurnitureMesh(root.GetEngine(), kind, look.color));
                renderer.SetSharedMaterial(
                    models::ModelCache::Of(root.GetEngine()).GetMaterials().paint);
            }};
}

// How near its ghost a carried piece lights the ring.
constexpr float kNearHome = 1.2f;
// The sparkle of a piece set home, and how far the hint's hand slides the ring.
constexpr float kHintSlide = 1.5f;
constexpr engine::Color kSparkle{1.0f, 0.93f, 0.6f, 1.0f};
// The house lifts this high, a layer at a time, and closes again the same way.
constexpr float kLiftHeight = 5.0f;
constexpr float kLiftSeconds = 0.45f;
constexpr float kBetweenLayersSeconds = 0.15f;
// Where a piece comes onto the cursor: in the middle of the front rooms.
constexpr glm::vec3 kCarryStart{0.0f, 0.0f, -1.2f};
// The floor the pieces are carried over (half-extents along x and z), the room the view
// leaves round it for a piece on the ring, and the height of the tallest piece.
constexpr glm::vec2 kRoomsHalfSize{3.7f, 2.7f};
constexpr float kCarryRoom = 0.3f;
constexpr float kTallestPiece = 2.0f;

}  // namespace

Interior& InteriorFurnishing(PlotBuilder& build, int variant,
                             const std::vector<engine::Transform*>& houseParts) {
    auto& interior =
        build.AddPhase<Interior>(build.PhasesRoot(), {.name = "Interior",
                                                      .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                      .saveKey = "INTERIOR",
                                                      .eventId = TypeEventID::INTERIOR_1});
    engine::GameObject& phase = interior.GetGameObject();
    // From above the left gable, so that the house's length runs up the screen.
    const JobFrame view{.centre = {0.0f, models::kSlabThickness, 0.0f},
                        .halfSize = kRoomsHalfSize + glm::vec2(kCarryRoom),
                        .height = kTallestPiece,
                        .yaw = 90.0f,
                        .pitch = 70.0f};
    interior._camera = &JobView(build, "Interior View", view);

    auto& lift = phase.AddComponent<AnimationSequenceUpDown>();
    lift._objectsToAnimation = houseParts;
    lift._startYOffsetBrick = kLiftHeight;
    lift._timeAnimation = kLiftSeconds;
    lift._delayBetweenObjects = kBetweenLayersSeconds;
    interior._animationSequence = &lift;

    engine::Engine& engine = build.GetEngine();
    const engine::Transform& plot = build.Plot().GetTransform();
    engine::GameObject& tool = engine.CreateObject("Carry Ring", &phase.GetTransform());
    tool.GetTransform().SetPosition(plot.TransformPoint(kCarryStart));
    models::CarryRing(tool);
    auto& cursor = tool.AddComponent<CustomGameCursor>();
    // The piece on the ring stays under the finger that carries it.
    tool.AddComponent<CursorUnderFinger>();
    engine::GameObject& rooms = PlacedChild(phase, "Rooms", glm::vec3(0.0f));
    cursor._anchorBoundsMouseController = &rooms.GetTransform();
    cursor._boundsMouseController = {kRoomsHalfSize.x, 0.0f, kRoomsHalfSize.y};
    interior._cursor = &cursor;
    phase.AddComponent<InteriorGuide>();
    phase.AddComponent<InteriorProgress>();
    AddHitFeedback(phase, kSparkle, SoundEvents::PUTT_KNIFE_TOOK);
    // The phase's hint: a hand at the ring slides it towards the ghost of the piece on it.
    engine::GameObject& hint = AimedDragHint(
        phase, "Carry Hint", tool.GetTransform(),
        [&interior]() -> const engine::Transform* {
            const ItemInterior* item = interior.CurrentActiveItem();
            if (item == nullptr || !interior.Placing() || item->Shadow().renderShadow == nullptr)
                return nullptr;
            return &item->Shadow().renderShadow->GetTransform();
        },
        {.scale = HintScale(view), .slide = kHintSlide, .armOnStart = false});
    interior._disableAfteComplete.push_back(&hint);
    // The ring warms up as the piece on it comes near its ghost.
    auto& over = tool.AddComponent<ToolOverTarget>();
    over._highlight = &AddTargetHighlight(tool);
    over._overTarget = [&interior] {
        const ItemInterior* item = interior.CurrentActiveItem();
        if (item == nullptr || !interior.Placing() || item->Shadow().renderShadow == nullptr)
            return false;
        return glm::distance(item->GetTransform().Position(),
                             item->Shadow().renderShadow->GetTransform().Position()) < kNearHome;
    };

    auto& options = phase.AddComponent<ItemSelectAssets>();
    auto& restored = phase.AddComponent<SwitcherObject>();
    engine::GameObject& furnished = build.Prop("Furnished Rooms", glm::vec3(0.0f));
    furnished.SetActive(false);
    restored._objectsToEnable = {&furnished};
    for (const Piece& piece : Rooms(variant)) {
        const glm::vec3 home{piece.at.x, models::kSlabThickness, piece.at.y};
        const Look& own = piece.looks.front();
        engine::GameObject& item = models::FurniturePiece(rooms, own.name, piece.kind, own.color);
        item.GetTransform().SetLocalPosition(home);
        item.GetTransform().SetLocalEulerAngles({0.0f, piece.yaw, 0.0f});
        auto& placed = item.AddComponent<ItemInterior>();
        placed._idSave = piece.idSave;

        engine::GameObject& shown =
            models::FurniturePiece(furnished, own.name, piece.kind, own.color);
        shown.GetTransform().SetLocalPosition(home);
        shown.GetTransform().SetLocalEulerAngles({0.0f, piece.yaw, 0.0f});
        if (piece.looks.size() < 2) continue;
        shown.AddComponent<ConsumerLoad>()._idSave = piece.idSave;
        placed._dataSelect._caption = "Pick its look, then carry it to its place";
        for (const Look& look : piece.looks) {
            auto& option = options.Add<ItemSelectGameObject>();
            option._keyEvent = std::string(EventNames::SELECTED_INTERIOR);
            option._iconPreview =
                FurnitureIcon(engine.Interface().Pictures(), piece.kind, look.color);
            option._prefGameObject = Template(piece.kind, look);
            placed._dataSelect._items.push_back(&option);
        }
    }
    return interior;
}

std::vector<engine::Prefab> FurnitureCatalogue() {
    std::vector<engine::Prefab> catalogue;
    // Any variant would do, since only the rug's colour depends on it and rugs are skipped below.
    // The table now yields 12 templates: four sofas, two armchairs, two beds and four wardrobes.
    for (const Piece& piece : Rooms(0)) {
        if (piece.looks.size() < 2) continue;
        for (const Look& look : piece.looks)
            catalogue.push_back(Template(piece.kind, look));
    }
    return catalogue;
}

Job InteriorJob() {
    return {
        .name = "interior",
        .build =
            [](PlotSoFar& plot) {
                Interior& interior = InteriorFurnishing(plot.build, plot.variant, plot.houseParts);
                plot.phases.push_back(&interior);
                // The rooms as furnished in play and as restored.
                plot.closedIn = {
                    &interior.GetGameObject(),
                    &plot.build.Props().GetTransform().Find("Furnished Rooms")->GetGameObject()};
            },
        .needs = [] { return JobNeeds{.catalogue = FurnitureCatalogue()}; }};
}

}  // namespace content
