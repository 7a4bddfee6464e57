#include "content/plot/FloorTiles.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "construction/floor/FloorCursor.h"
#include "construction/floor/FloorTile.h"
#include "construction/floor/TileArea.h"
#include "construction/floor/TileAreaGuide.h"
#include "construction/floor/TileAreaProgress.h"
#include "construction/kit/CursorSteering.h"
#include "construction/kit/ToolOverTarget.h"
#include "content/models/JobTools.h"
#include "content/models/ModelCache.h"
#include "content/models/Tiles.h"
#include "content/plot/AimedHint.h"
#include "content/plot/CursorRig.h"
#include "content/plot/JobFeedback.h"
#include "content/plot/PlotBuilder.h"
#include "core/phases/SwitcherObject.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"

namespace content {
namespace {

// A rectangle of tile places: its near corner (plot x, z), and how many tiles across x and z.
struct Paving {
    const char* name;
    const char* saveKey;
    TypeEventID eventId;
    glm::vec2 corner;
    int columns;
    int rows;
    models::TileStyle style;
    // The compass turn of the view (see JobFrame): the path is seen from the street, the
    // long terrace from the side, so that its length runs up the screen.
    float viewYaw;
};

// Tiles lie a hair above the site, so that the ground never shows through them.
constexpr float kTileLift = 0.01f;
// A tile lands in this long; it spins on its way.
constexpr float kFlightSeconds = 0.6f;
// How far the cart may go past the area's edge: enough for its reach to take the edge
// tiles, and where it waits before the sweep, at the end of the area nearest the view.
constexpr float kCartRoom = 0.3f;
// The view looks down this steeply.
constexpr float kViewPitch = 60.0f;
// How near a ghost tile the cart looks ready to set it.
constexpr float kCartNear = 0.6f;
// The dust of a tile set down, and how far the hint's hand slides the cart (metres).
constexpr engine::Color kTileDust{0.85f, 0.80f, 0.70f, 1.0f};
constexpr float kHintSlide = 1.0f;
// The terrace lies behind the house: the way to its view and back bows this many metres
// up, over the roof.
constexpr float kOverTheRoof = 9.0f;

TileArea& Area(PlotBuilder& build, engine::GameObject& parent, const Paving& paving) {
    auto& area = build.AddPhase<TileArea>(parent, {.name = paving.name,
                                                   .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                   .saveKey = paving.saveKey,
                                                   .eventId = paving.eventId});
    engine::GameObject& phase = area.GetGameObject();
    // The same tiles laid, for a plot restored with this area done.
    engine::GameObject& done = build.Prop(std::string(paving.name) + " Done", glm::vec3(0.0f));
    done.SetActive(false);
    phase.AddComponent<SwitcherObject>()._objectsToEnable = {&done};
    for (int row = 0; row < paving.rows; ++row) {
        for (int column = 0; column < paving.columns; ++column) {
            const glm::vec2 at =
                paving.corner + models::kTileSize * glm::vec2(static_cast<float>(column) + 0.5f,
                                                              static_cast<float>(row) + 0.5f);
            engine::GameObject& place = PlacedChild(phase, "Place", {at.x, kTileLift, at.y});
            auto& tile = place.AddComponent<FloorTile>();
            tile._timeAnimation = kFlightSeconds;
            auto& trigger = place.AddComponent<engine::BoxCollider>();
            trigger.SetSize({models::kTileSize * 0.9f, 0.2f, models::kTileSize * 0.9f});
            trigger.SetIsTrigger(true);
            trigger.SetEnabled(false);
            tile._collider = &trigger;
            tile._render =
                &models::PavingTile(place, paving.style, (row + column) % 2).GetTransform();
            models::PavingTile(PlacedChild(done, "Tile", {at.x, kTileLift, at.y}), paving.style,
                               (row + column) % 2);
        }
    }
    area._materialShadow = models::ModelCache::Of(build.GetEngine()).GetMaterials().ghost;
    area.InitShadow();

    const glm::vec2 size = models::kTileSize * glm::vec2(static_cast<float>(paving.columns),
                                                         static_cast<float>(paving.rows));
    const glm::vec2 middle = paving.corner + size * 0.5f;
    const glm::vec2 room = size * 0.5f + kCartRoom;
    // The near end as the view looks: -z for a view along +z, -x for one along +x.
    const glm::vec2 toward{std::sin(glm::radians(paving.viewYaw)),
                           std::cos(glm::radians(paving.viewYaw))};
    const glm::vec2 start = middle - toward * glm::dot(glm::abs(toward), room);
    // Named for its area, so that the way to the terrace's view can be told from others.
    const std::string cart = std::string(paving.name) + " Cart";
    const JobFrame view{.centre = {middle.x, 0.0f, middle.y},
                        .halfSize = room,
                        .height = 0.3f,
                        .yaw = paving.viewYaw,
                        .pitch = kViewPitch};
    const CursorRig rig = MakeCursorRig(build, phase,
                                        {.name = cart.c_str(),
                                         .start = {start.x, 0.0f, start.y},
                                         .areaCentre = {middle.x, 0.0f, middle.y},
                                         .areaHalfSize = {room.x, 0.0f, room.y},
                                         .view = view,
                                         .reach = 0.22f},
                                        models::TileStack);
    rig.cursor->GetGameObject().AddComponent<FloorCursor>();
    area._cursor = rig.cursor;
    area._camera = rig.camera;
    phase.AddComponent<TileAreaGuide>();
    phase.AddComponent<TileAreaProgress>();
    AddHitFeedback(phase, kTileDust, SoundEvents::BRICK_PUTT_ON);
    // A hand on the cart slides it towards the nearest tile still to lay (kept until it is
    // laid: the cart moves, and two tiles about as near would turn the hand to and fro).
    engine::GameObject& hint = AimedDragHint(
        phase, (std::string(paving.name) + " Hint").c_str(), rig.cursor->GetTransform(),
        [&area, cart = &rig.cursor->GetTransform(),
         next = static_cast<const FloorTile*>(nullptr)]() mutable -> const engine::Transform* {
            const auto waiting = [](const FloorTile& tile) {
                return tile.Collider() != nullptr && tile.Collider()->Enabled();
            };
            if (next == nullptr || !waiting(*next))
                next = NearestUntouched(area.Tiles(), cart->Position(), waiting);
            return next != nullptr ? &next->GetTransform() : nullptr;
        },
        {.scale = HintScale(view), .slide = kHintSlide});
    area._disableAfteComplete.push_back(&hint);
    // The cart warms up while a ghost tile lies within its reach.
    auto& over = rig.cursor->GetGameObject().AddComponent<ToolOverTarget>();
    over._highlight = &AddTargetHighlight(rig.cursor->GetGameObject());
    over._overTarget = [&area, cart = &rig.cursor->GetTransform()] {
        for (const FloorTile* tile : area.Tiles()) {
            if (tile->Collider() == nullptr || !tile->Collider()->Enabled()) continue;
            glm::vec3 apart = tile->GetTransform().Position() - cart->Position();
            apart.y = 0.0f;
            if (glm::length(apart) < kCartNear) return true;
        }
        return false;
    };
    return area;
}

}  // namespace

BuildPhase& FloorTiles(PlotBuilder& build, int variant) {
    auto& paving = build.AddPhase<BuildPhase>(
        build.PhasesRoot(),
        {.name = "Paving", .type = TypeCompleteBuildPhase::ONLY_CHILD, .saveKey = "PAVING"});
    const auto style = static_cast<models::TileStyle>(variant % 3);
    const auto terraceStyle = static_cast<models::TileStyle>((variant + 1) % 3);
    // The path runs from the gap in the front fence to the door step; the terrace fills the
    // back of the site, wider on the bigger plots.
    const int terraceColumns = 8 + 2 * (variant % 3);
    const Paving path{"Path", "PATH", TypeEventID::SIDE_WALK, {-0.75f, -5.0f}, 3, 4, style, 0.0f};
    const Paving terrace{"Terrace",          "TERRACE",
                         TypeEventID::EMPTY, {-0.25f * static_cast<float>(terraceColumns), 3.25f},
                         terraceColumns,     3,
                         terraceStyle,       90.0f};
    paving._nodes = {&Area(build, paving.GetGameObject(), path),
                     &Area(build, paving.GetGameObject(), terrace)};
    RiseOnTheWayToAndFrom(build.GetEngine(), "Terrace Cart View", kOverTheRoof);
    // A plot restored with the paving done shows both areas laid (the areas' own looks are
    // only asked for when the paving itself is not done).
    auto& laid = paving.GetGameObject().AddComponent<SwitcherObject>();
    for (const Paving* area : {&path, &terrace}) {
        engine::Transform* done =
            build.Props().GetTransform().Find(std::string(area->name) + " Done");
        laid._objectsToEnable.push_back(&done->GetGameObject());
    }
    return paving;
}

Job PavingJob() {
    return {.name = "paving", .build = [](PlotSoFar& plot) {
                BuildPhase& paving = FloorTiles(plot.build, plot.variant);
                plot.phases.push_back(&paving);
                plot.laid.push_back(&paving);
                plot.settled.push_back({&paving, {&paving.GetGameObject()}});
            }};
}

}  // namespace content
