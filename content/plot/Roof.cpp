#include "content/plot/Roof.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "construction/house/HouseRoofHandler.h"
#include "construction/kit/EdgeStretch.h"
#include "construction/kit/HitFeedback.h"
#include "construction/roof/ColorPainter.h"
#include "construction/roof/PaintMissedSpots.h"
#include "construction/roof/PaintProgress.h"
#include "construction/roof/PaintStrokeFeedback.h"
#include "construction/roof/PaintTexture.h"
#include "construction/roof/PainterRoof.h"
#include "construction/roof/PainterRoofGuide.h"
#include "construction/roof/PaintingCollision.h"
#include "construction/roof/RoofAssemblyProgress.h"
#include "construction/roof/RoofStage.h"
#include "construction/roof/RoofStageGuide.h"
#include "construction/roof/RoofToolOverTarget.h"
#include "construction/roof/ToolRoof.h"
#include "content/models/ModelCache.h"
#include "content/models/ModelKit.h"
#include "content/plot/AimedHint.h"
#include "content/plot/HousePlan.h"
#include "content/plot/JobFeedback.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/RoofPalette.h"
#include "core/phases/SwitcherObject.h"
#include "input/CursorUnderFinger.h"
#include "input/CustomGameCursor.h"
#include "input/TriggerDetectorComposite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/engine/render/Shaders.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectColor.h"

namespace content {
namespace {

using models::RoofShape;
using Animation = PlaneRoof::TypeAnimation;

// The tool hovers this far over the ridge; its reach goes down past the joists, and across
// about a hand's breadth on a phone, so a ghost is taken when the pin is on or near it.
constexpr float kToolOverRidge = 0.7f;
constexpr float kToolReachBelow = 0.3f;
constexpr float kToolReachWidth = 0.8f;
// While the roof is assembled the tool takes a ghost within this reach round its column,
// as near as a fingertip's width on screen, however exactly the pin passes over it; the
// painting keeps the narrower reach above, which its coverage is measured with.
constexpr float kPieceReachWidth = 1.5f;
// How far past the roof's edges the tool may go.
constexpr float kToolMargin = 0.0f;
// The paint: a texture of about 30 pixels a unit over the roof.
constexpr glm::ivec2 kPaintSize{256, 256};
// The coverage grid's spheres. The brush reaches past the spots it switches off, so the roof
// looks painted all over (some 97 of every 100 pixels) while a tenth of the spots are still
// on: the painting ends there, rather than send the player hunting for spots under paint.
constexpr float kCoverageRadius = 0.35f;
constexpr float kPaintedEnough = 0.9f;
// From three quarters of the way, rings pulse on the spots still wanted nearest the tool.
constexpr float kShowMissedFrom = 0.75f;
constexpr int kMissedMarkers = 6;
constexpr float kMissedRingWidth = 0.04f;
// How pieces come in: quick, so a stage never keeps the player waiting.
constexpr float kPieceSeconds = 0.6f;
constexpr engine::Color kCoverShade{0.86f, 0.86f, 0.86f, 1.0f};
// Shingle rows laid at a time.
constexpr int kRowsPerBand = 3;

// The roof seen from above its left gable, steeply: its width from eave to eave fills a
// portrait phone's width with a margin for the tool, its length runs up the screen, and the
// tool's upright pin stands almost over the spot it points at, so what it seems to touch is
// what it touches.
constexpr float kViewPitchDegrees = 58.0f;
constexpr float kViewMargin = 1.6f;
// A portrait phone's lens (about 60 degrees high at 9 by 19.5) sees this much half-width per
// metre of distance.
constexpr float kHalfWidthPerMetre = 0.26f;
glm::vec3 ViewAim(const RoofShape& shape) {
    return {0.0f, shape.ridge * 0.3f, 0.0f};
}
glm::vec3 ViewFrom(const RoofShape& shape) {
    const float distance = (shape.eaves + kViewMargin) / kHalfWidthPerMetre;
    const float pitch = glm::radians(kViewPitchDegrees);
    return ViewAim(shape) +
           glm::vec3(-std::cos(pitch) * distance, std::sin(pitch) * distance, 0.0f);
}
// The hand of a hint slides the pin this far.
constexpr float kHintAlong = 1.4f;
// The hints' hands are made for close views: seen over the whole roof, they are drawn this
// much larger.
constexpr float kHintScale = 2.5f;
constexpr engine::Color kWoodSparks{0.93f, 0.78f, 0.52f, 1.0f};
constexpr engine::Color kPaintSparks{1.0f, 1.0f, 1.0f, 1.0f};

// One stage of the assembly: its label, how its pieces come in, and what they are. Each
// piece is made on the near (front) slope; `mirrored` pieces have a twin on the back slope
// that comes with them.
struct StagePlan {
    const char* name;
    TypeRoofStages stage;
    Animation animation;
    bool mirrored;
    std::function<std::vector<engine::GameObject*>(engine::GameObject& roof, int side)> pieces;
};

class RoofBuild {
public:
    RoofBuild(PlotBuilder& build, const HousePlan& plan, int variant)
        : _build(build),
          _variant(variant),
          _shape(RoofShapeOf(plan, variant)),
          _at(0.0f, plan.WallTop() - _shape.WallTop(), 0.0f) {}

    RoofPhases Make() {
        _roof = &_build.Prop("Roof", _at);
        MakeCover();
        MakeTool();
        MakeView();
        auto& assembly = _build.AddPhase<HouseRoofHandler>(
            _build.PhasesRoot(), {.name = "Roof",
                                  .type = TypeCompleteBuildPhase::ONLY_CHILD,
                                  .saveKey = "ROOF",
                                  .eventId = TypeEventID::ROOF});
        Drive(assembly);
        assembly._enableToStart.push_back(_pieceReach);
        assembly._disableAfteComplete.push_back(_pieceReach);
        _pieceTaken =
            &AddHitFeedback(assembly.GetGameObject(), kWoodSparks, SoundEvents::PUTT_KNIFE_TOOK);
        auto& progress = assembly.GetGameObject().AddComponent<RoofAssemblyProgress>();
        for (const StagePlan& plan : Plans()) {
            RoofStage& stage = Stage(assembly, plan);
            assembly._nodes.push_back(&stage);
            progress._stages.push_back(&stage);
        }
        RestoredRoof(assembly);
        PainterRoof& painting = Painting();
        ToolLook();
        return {assembly, painting, *_roof};
    }

private:
    // The plot's own material for the shingles and the ridge cap, which the painting dresses
    // in its paint texture: white until painted. A little below full white, as every
    // material is, so the sun has room to shade the slopes.
    void MakeCover() {
        _cover = std::make_shared<engine::Material>(std::string(engine::shaders::kStandard),
                                                    "Roof Cover");
        _cover->SetMainColor(kCoverShade);
        auto primer = MakePaintTexture(kPaintSize, engine::Color(1.0f));
        primer->Apply();
        _cover->SetMainTexture(std::move(primer));
    }

    void MakeTool() {
        const float over = _shape.ridge + kToolOverRidge;
        // It starts over the near slope's middle, well inside the view.
        _toolObject = &_build.Prop("Roof Tool", _at + glm::vec3(0.0f, over, -_shape.eaves * 0.5f));
        _toolObject->SetActive(false);
        _toolObject->AddComponent<engine::Rigidbody>();
        auto& reach = _toolObject->AddComponent<engine::BoxCollider>();
        const float height = over + kToolReachBelow;
        reach.SetCenter({0.0f, -height * 0.5f, 0.0f});
        reach.SetSize({kToolReachWidth, height, kToolReachWidth});
        _cursor = &_toolObject->AddComponent<CustomGameCursor>();
        _cursor->_anchorBoundsMouseController = &_roof->GetTransform();
        _cursor->_boundsMouseController = {_shape.length * 0.5f + kToolMargin, 0.0f,
                                           _shape.eaves + kToolMargin};
        // The pin follows the finger one to one, so that a slide reaches as far on the roof
        // as it goes on the screen.
        _toolObject->AddComponent<CursorUnderFinger>();
        // A second, wider column that only the assembly uses (the painting's reach above
        // measures its coverage).
        _pieceReach = &PlacedChild(*_toolObject, "Piece Reach", {});
        auto& wide = _pieceReach->AddComponent<engine::BoxCollider>();
        wide.SetCenter(reach.Center());
        wide.SetSize({kPieceReachWidth, height, kPieceReachWidth});
        wide.SetIsTrigger(true);
        _pieceReach->SetActive(false);
        auto& tool = _toolObject->AddComponent<ToolRoof>();
        // The beam shows where the tool works, down to the top of the walls. The tool casts no
        // shadow: one beside the pin, where the sun throws it, would point somewhere else.
        tool._cursor = &models::RoofToolModel(*_toolObject, over);
        // Pushed against the roof's edge, the pin leans on past it and settles back.
        auto& stretch = _toolObject->AddComponent<EdgeStretch>();
        stretch._cursor = _cursor;
        stretch._look = &tool._cursor->GetTransform();
        for (auto* look : _toolObject->GetComponentsInChildren<engine::MeshRenderer>(true))
            look->SetCastShadows(false);
    }

    // The whole roof in one view from the street side, steady while the tool moves over it.
    void MakeView() {
        _view = &_build.View("Roof View", _at + ViewFrom(_shape), _at + ViewAim(_shape));
    }

    void Drive(BuildPhaseCursor& phase) const {
        phase._cursor = _cursor;
        phase._camera = _view;
        phase._enableToStart = {_toolObject};
    }

    std::vector<StagePlan> Plans() const {
        const RoofShape& shape = _shape;
        const auto& cover = _cover;
        const auto everyBay = [&shape](engine::GameObject& roof, int side, auto make) {
            std::vector<engine::GameObject*> pieces;
            for (int bay = 0; bay <= shape.bays; ++bay)
                pieces.push_back(&make(roof, shape, bay, side));
            return pieces;
        };
        return {
            {"Roof Joists", TypeRoofStages::DOWN_BEAM, Animation::SCALE, false,
             [=](engine::GameObject& roof, int side) {
                 return everyBay(
                     roof, side,
                     [](engine::GameObject& r, const RoofShape& s, int bay,
                        int) -> engine::GameObject& { return models::Joist(r, s, bay); });
             }},
            {"Roof Rafters", TypeRoofStages::TOP_BEAM, Animation::UP_OFFSET, true,
             [=](engine::GameObject& roof, int side) {
                 return everyBay(roof, side, models::Rafter);
             }},
            {"Roof Ridge Beam", TypeRoofStages::MAIN_BEAM, Animation::UP_OFFSET, false,
             [&shape](engine::GameObject& roof, int) {
                 return std::vector<engine::GameObject*>{&models::RidgeBeam(roof, shape)};
             }},
            {"Roof Decking Middle", TypeRoofStages::PLANES_MIDLE, Animation::UP_OFFSET, true,
             [&shape](engine::GameObject& roof, int side) {
                 return std::vector<engine::GameObject*>{
                     &models::Decking(roof, shape, side, 0.3f, 0.7f)};
             }},
            // The decking's ends, and the gables closed under them: the left gable comes
            // with the front slope's pieces, the right with the back's.
            {"Roof Decking Ends", TypeRoofStages::SITE_PLANE, Animation::UP_OFFSET, true,
             [&shape](engine::GameObject& roof, int side) {
                 return std::vector<engine::GameObject*>{
                     &models::Decking(roof, shape, side, 0.0f, 0.3f),
                     &models::Decking(roof, shape, side, 0.7f, 1.0f),
                     &models::Gable(roof, shape, side)};
             }},
            {"Roof Shingles", TypeRoofStages::SHINGLES, Animation::SCALE, true,
             [&shape, &cover](engine::GameObject& roof, int side) {
                 std::vector<engine::GameObject*> bands;
                 for (int row = 0; row < models::kShingleRows; row += kRowsPerBand)
                     bands.push_back(
                         &models::ShingleBand(roof, shape, side, row, row + kRowsPerBand, cover));
                 return bands;
             }},
            {"Roof Ridge Cap", TypeRoofStages::RIDGE, Animation::SCALE, false,
             [&shape, &cover](engine::GameObject& roof, int) {
                 return std::vector<engine::GameObject*>{&models::RidgeCap(roof, shape, cover)};
             }},
        };
    }

    PlaneRoof& Piece(engine::GameObject& object, Animation animation) {
        object.SetActive(false);
        auto& plane = object.AddComponent<PlaneRoof>();
        plane._animation = animation;
        plane._timeAnimation = kPieceSeconds;
        plane._materialForShadow = models::ModelCache::Of(_build.GetEngine()).GetMaterials().ghost;
        plane._hitFeedback = _pieceTaken;
        plane.InitShadow();
        _pieces.push_back(&plane);
        return plane;
    }

    RoofStage& Stage(HouseRoofHandler& assembly, const StagePlan& plan) {
        auto& stage = _build.AddPhase<RoofStage>(
            assembly.GetGameObject(),
            {.name = plan.name, .type = TypeCompleteBuildPhase::ONLY_SELF});
        stage._stage = plan.stage;
        const std::vector<engine::GameObject*> near = plan.pieces(*_roof, -1);
        const std::vector<engine::GameObject*> far =
            plan.mirrored ? plan.pieces(*_roof, 1) : std::vector<engine::GameObject*>{};
        for (size_t i = 0; i < near.size(); ++i) {
            PlaneRoof& plane = Piece(*near[i], plan.animation);
            if (i < far.size()) plane._mirrorObject = &Piece(*far[i], plan.animation);
            stage._planes.push_back(&plane);
        }
        auto& guide = stage.GetGameObject().AddComponent<RoofStageGuide>();
        guide._stage = &stage;
        guide._cursor = _cursor;
        StageHint(stage);
        return stage;
    }

    // A hand on the pin that slides it towards the stage's next ghost when the finger rests.
    void StageHint(RoofStage& stage) {
        Hint(stage, std::string(stage.GetGameObject().Name() + " Hint").c_str(),
             [&stage]() -> const engine::Transform* {
                 for (const PlaneRoof* plane : stage._planes) {
                     const engine::BoxCollider* ghost = plane->_collider;
                     if (!plane->Complete() && ghost != nullptr && ghost->Enabled())
                         return &ghost->GetTransform();
                 }
                 return nullptr;
             });
    }

    // A drag hint for `phase` at the pin, sliding it towards `target()`, shown when the finger
    // rests while the phase runs, gone with it.
    void Hint(BuildPhase& phase, const char* name,
              std::function<const engine::Transform*()> target) {
        engine::GameObject& hint =
            AimedDragHint(phase.GetGameObject(), name, _toolObject->GetTransform(),
                          std::move(target), {.scale = kHintScale, .slide = kHintAlong});
        phase._disableAfteComplete.push_back(&hint);
    }

    // The tool warms over what it can act on: a waiting ghost, or the roof under the paint.
    void ToolLook() {
        auto& look = _toolObject->AddComponent<RoofToolOverTarget>();
        look._tool = _toolObject->GetComponent<ToolRoof>();
        look._highlight = &AddTargetHighlight(*_toolObject);
        look._pieces = _pieces;
        look._margin = kPieceReachWidth * 0.5f;
    }

    // A plot restored with its roof built shows every piece in place and no ghost.
    void RestoredRoof(HouseRoofHandler& assembly) {
        auto& look = assembly.GetGameObject().AddComponent<SwitcherObject>();
        for (PlaneRoof* plane : _pieces) {
            look._objectsToEnable.push_back(&plane->GetGameObject());
            look._objectsToEnable.push_back(plane->_refObjectComplete);
            look._objectsToDisable.push_back(plane->_shadow);
        }
        // On later loads the covering takes the plot's stored colour (white before painting).
        _coverLook = FirstCoverLook();
        if (_coverLook != nullptr) _coverLook->GetGameObject().AddComponent<ColorPainter>();
    }

    engine::MeshRenderer* FirstCoverLook() const {
        for (const PlaneRoof* plane : _pieces) {
            auto* look =
                plane->_refObjectComplete->GetComponentInChildren<engine::MeshRenderer>(true);
            if (look != nullptr && look->SharedMaterial() == _cover) return look;
        }
        return nullptr;
    }

    PainterRoof& Painting() {
        auto& painting = _build.AddPhase<PainterRoof>(_build.PhasesRoot(),
                                                      {.name = "Roof Paint",
                                                       .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                       .saveKey = "ROOF_PAINT",
                                                       .eventId = TypeEventID::ROOF_PAINT});
        Drive(painting);
        auto& options = painting.GetGameObject().AddComponent<ItemSelectAssets>();
        painting._dataColors._reward_key_event = "roof_color";
        painting._dataColors._caption = "The colour you paint the roof";
        for (const RoofColour& colour : RoofColoursOffered(_variant)) {
            painting._dataColors._items.push_back(&options.Add<ItemSelectColor>(
                "SELECTED_COLOR", std::string(colour.swatch), colour.color));
        }
        engine::GameObject& surface = Surface(painting);
        TriggerDetectorComposite& coverage = Coverage(painting);
        // Once painted, the tool and the paint's listeners go: a later plot's painting is
        // not this roof's.
        painting._disableAfteComplete = {_toolObject, &surface, &coverage.GetGameObject()};
        auto& guide = painting.GetGameObject().AddComponent<PainterRoofGuide>();
        guide._cursor = _cursor;
        guide._coverage = &coverage;
        TeachPainting(painting, coverage);
        return painting;
    }

    // The painting's progress, its answer while a stroke covers new roof, and a hand rubbing
    // along the near slope when the finger rests.
    void TeachPainting(PainterRoof& painting, TriggerDetectorComposite& coverage) {
        painting.GetGameObject().AddComponent<PaintProgress>()._coverage = &coverage;
        auto& stroke = painting.GetGameObject().AddComponent<PaintStrokeFeedback>();
        stroke._coverage = &coverage;
        stroke._tool = _toolObject->GetComponent<ToolRoof>();
        stroke._feedback =
            &AddHitFeedback(painting.GetGameObject(), kPaintSparks, SoundEvents::SOLUTION_SMEARING);
        // The hand rubs the pin along the near slope, towards its end farther from the pin.
        const float along = _shape.length * 0.35f;
        std::array<engine::Transform*, 2> ends{};
        for (int side = 0; side < 2; ++side) {
            engine::Transform& end =
                PlacedChild(painting.GetGameObject(), "Roof Paint Hint End", {}).GetTransform();
            end.SetPosition(_roof->GetTransform().TransformPoint(
                _shape.OnSlope(-1, side == 0 ? -along : along, 0.5f, models::kCoverTop)));
            ends[static_cast<size_t>(side)] = &end;
        }
        Hint(painting, "Roof Paint Hint",
             [ends, tool = &_toolObject->GetTransform()]() -> const engine::Transform* {
                 const glm::vec3 at = tool->Position();
                 return glm::distance(ends[0]->Position(), at) >
                                glm::distance(ends[1]->Position(), at)
                            ? ends[0]
                            : ends[1];
             });
        MissedSpots(painting, coverage);
    }

    void MissedSpots(PainterRoof& painting, TriggerDetectorComposite& coverage) {
        auto& missed = painting.GetGameObject().AddComponent<PaintMissedSpots>();
        missed._coverage = &coverage;
        missed._tool = &_toolObject->GetTransform();
        missed._showFrom = kShowMissedFrom;
        models::ModelCache& cache = models::ModelCache::Of(_build.GetEngine());
        const auto ring = cache.Mesh("Missed Paint Ring", [] {
            return engine::TorusMesh(kCoverageRadius, kMissedRingWidth, 24, 6);
        });
        for (int i = 0; i < kMissedMarkers; ++i) {
            engine::GameObject& marker = PlacedChild(painting.GetGameObject(), "Missed Spot", {});
            models::Draw(marker, ring, cache.GetMaterials().plasticYellow).SetCastShadows(false);
            marker.SetActive(false);
            missed._markers.push_back(&marker);
        }
    }

    engine::GameObject& Surface(PainterRoof& painting) {
        engine::GameObject& object =
            PlacedChild(painting.GetGameObject(), "Roof Paint Surface", {});
        object.GetTransform().SetPosition(_roof->GetTransform().Position());
        const auto mesh = models::RoofSurfaceMesh(_shape);
        auto& collider = object.AddComponent<engine::MeshCollider>();
        collider.SetMesh(mesh->Vertices(), mesh->Triangles(), mesh->Uv());
        auto& paint = object.AddComponent<PaintingCollision>();
        paint._renderer = _coverLook;
        paint._collider = &collider;
        paint._sizeTexture = kPaintSize;
        paint._scalingDraw = BrushRadius();
        return object;
    }

    // The brush reaches as far round the tool, across the roof, as the spots the tool switches
    // off reach: up to the far side of a spot touched by the tool's edge. So the paint covers
    // what the coverage counts, and the roof is all but painted when it takes its colour.
    int BrushRadius() const {
        const float reach = kToolReachWidth * 0.5f + 2.0f * kCoverageRadius;
        const float alongX = reach * static_cast<float>(kPaintSize.x) / _shape.length;
        // Half the texture runs up each slope, from its eave to the ridge over `eaves`.
        const float upSlope = reach / _shape.eaves * static_cast<float>(kPaintSize.y) * 0.5f;
        return static_cast<int>(std::ceil(std::max(alongX, upSlope)));
    }

    // A grid of trigger spheres along each slope, just over the shingles.
    TriggerDetectorComposite& Coverage(PainterRoof& painting) {
        engine::GameObject& object = PlacedChild(painting.GetGameObject(), "Roof Coverage", {});
        object.GetTransform().SetPosition(_roof->GetTransform().Position());
        auto& composite = object.AddComponent<TriggerDetectorComposite>();
        composite._percentColliderComplete = kPaintedEnough;
        for (const int side : {-1, 1}) {
            engine::GameObject& grid = PlacedChild(
                object, side < 0 ? "Front Slope" : "Back Slope",
                _shape.OnSlope(side, 0.0f, 0.5f, models::kCoverTop), _shape.SlopeTurn(side));
            auto& box = grid.AddComponent<engine::BoxCollider>();
            box.SetIsTrigger(true);
            box.SetSize({_shape.length - 2.0f * kCoverageRadius, 0.1f,
                         _shape.SlopeLength() - 2.0f * kCoverageRadius});
            engine::GameObject& piece = PlacedChild(grid, "Spot", {});
            auto& sphere = piece.AddComponent<engine::SphereCollider>();
            sphere.SetRadius(kCoverageRadius);
            sphere.SetIsTrigger(true);
            piece.AddComponent<TriggerDetectorPiece>()._collider = &sphere;
            grid.AddComponent<TriggerDetector>();
        }
        return composite;
    }

    PlotBuilder& _build;
    int _variant;
    RoofShape _shape;
    // Where the roof's origin goes in plot space: its eaves' line, a little below the walls'
    // top.
    glm::vec3 _at;
    engine::GameObject* _roof = nullptr;
    std::shared_ptr<engine::Material> _cover;
    engine::GameObject* _toolObject = nullptr;
    engine::GameObject* _pieceReach = nullptr;
    CustomGameCursor* _cursor = nullptr;
    engine::VirtualCamera* _view = nullptr;
    std::vector<PlaneRoof*> _pieces;
    HitFeedback* _pieceTaken = nullptr;
    engine::MeshRenderer* _coverLook = nullptr;
};

}  // namespace

models::RoofShape RoofShapeOf(const HousePlan& plan, int variant) {
    // The eaves reach past the front and back walls, the gables past the side walls.
    constexpr float kEavesOverhang = 0.4f;
    constexpr float kGableOverhang = 0.3f;
    struct Pitch {
        const char* name;
        float ridge;
        int bays;
    };
    // A plain roof on the cottage, a steep one over the tall house with its rafters closer,
    // a low one over the long house.
    constexpr Pitch kPitches[] = {{"Plain", 2.3f, 5}, {"Steep", 2.9f, 6}, {"Low", 1.7f, 6}};
    const Pitch& pitch = kPitches[static_cast<size_t>(std::abs(variant)) % std::size(kPitches)];
    return {.name = pitch.name,
            .walls = plan.size,
            .length = plan.size.x + 2.0f * kGableOverhang,
            .eaves = plan.size.y * 0.5f + kEavesOverhang,
            .ridge = pitch.ridge,
            .bays = pitch.bays};
}

RoofPhases Roof(PlotBuilder& build, const HousePlan& plan, int variant) {
    return RoofBuild(build, plan, variant).Make();
}

}  // namespace content
