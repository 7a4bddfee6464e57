#include "content/plot/FloorTiles.h"

#include "construction/floor/FloorCursor.h"
#include "construction/floor/FloorTile.h"
#include "construction/floor/TileArea.h"
#include "construction/floor/TileAreaGuide.h"
#include "content/models/JobTools.h"
#include "content/models/ModelCache.h"
#include "content/models/Tiles.h"
#include "content/plot/CursorRig.h"
#include "content/plot/PlotBuilder.h"
#include "core/phases/SwitcherObject.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"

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
    // Where the view stands relative to the cart: the path is seen from the street, the
    // terrace from behind the house.
    glm::vec3 viewOffset;
    // The side (-1 near the street, +1 away from it) of the area the cart waits on, the
    // side the view looks from.
    float startSide;
};

// Tiles lie a hair above the site, so that the ground never shows through them.
constexpr float kTileLift = 0.01f;
// A tile lands in this long; it spins on its way.
constexpr float kFlightSeconds = 0.6f;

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
    const CursorRig rig = MakeCursorRig(
        build, phase,
        {.name = "Tile Cart",
         .start = {middle.x, 0.0f, middle.y + paving.startSide * (size.y * 0.5f + 0.4f)},
         .areaCentre = {middle.x, 0.0f, middle.y},
         .areaHalfSize = {size.x * 0.5f + 0.6f, 0.0f, size.y * 0.5f + 0.6f},
         .viewOffset = paving.viewOffset,
         .reach = 0.22f},
        models::TileStack);
    rig.cursor->GetGameObject().AddComponent<FloorCursor>();
    area._cursor = rig.cursor;
    area._curiosity = rig.curiosity;
    area._camera = rig.camera;
    phase.AddComponent<TileAreaGuide>();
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
    const Paving path{
        "Path", "PATH", TypeEventID::SIDE_WALK, {-0.75f, -5.0f}, 3, 4, style, {0.0f, 6.0f, -5.5f},
        -1.0f};
    const Paving terrace{"Terrace",
                         "TERRACE",
                         TypeEventID::EMPTY,
                         {-0.25f * static_cast<float>(terraceColumns), 3.25f},
                         terraceColumns,
                         3,
                         terraceStyle,
                         {0.0f, 6.5f, 5.5f},
                         1.0f};
    paving._nodes = {&Area(build, paving.GetGameObject(), path),
                     &Area(build, paving.GetGameObject(), terrace)};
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

}  // namespace content
