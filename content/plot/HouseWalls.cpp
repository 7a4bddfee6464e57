#include "content/plot/HouseWalls.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "construction/house/House.h"
#include "construction/house/HouseAnimation.h"
#include "construction/house/HouseStage.h"
#include "construction/house/SkinSwitcher.h"
#include "construction/walls/Brick.h"
#include "construction/walls/PuttiKnifeJobBricks.h"
#include "construction/walls/SolutionPiece.h"
#include "construction/walls/TrowelOverPlace.h"
#include "construction/walls/WallGuide.h"
#include "construction/walls/WallProgress.h"
#include "construction/walls/WallStage.h"
#include "content/models/Bricks.h"
#include "content/models/ModelKit.h"
#include "content/models/ModelOnFirstShow.h"
#include "content/plot/AimedHint.h"
#include "content/plot/HousePlan.h"
#include "content/plot/JobFeedback.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/RigEffects.h"
#include "content/plot/TutorHints.h"
#include "content/plot/WallLayout.h"
#include "core/phases/SwitcherObject.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/VirtualCamera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace content {
namespace {

// The trowel's touch: a ball this big at the bricks' middle height, and the looks it shows
// hovering above the open line, a little out from the wall towards the player.
constexpr float kTrowelReach = 0.2f;
constexpr glm::vec3 kLookAbove{0.0f, 0.24f, 0.0f};
constexpr float kLookOut = 0.3f;
constexpr float kLookSize = 1.4f;
// A drag of one pixel carries the trowel this far: a thumb's sweep crosses the wall.
constexpr float kTrowelSense = 0.012f;
// Automatic courses: each drops from this high, this long after the one below, and lands
// after this long (longer than the delay, so the last landing ends the walls).
constexpr glm::vec3 kCourseDrop{0.0f, 1.4f, 0.0f};
constexpr float kCourseDelay = 0.22f;
constexpr float kCourseLanding = 0.55f;
// The hint's hand slides the trowel over most of the open line's length.
constexpr float kHintSweep = 0.8f;
// The sparks of a pass: mortar grey.
constexpr engine::Color kPassSparks{0.85f, 0.85f, 0.82f, 1.0f};

// Whether `piece` of the hand-laid wall lies in its stretch laid by hand.
bool HandLaid(const HousePlan& plan, const BrickPiece& piece) {
    const WallPlan& wall = plan.walls[static_cast<size_t>(plan.handLaidWall)];
    const float along = glm::dot(piece.centre - wall.start, wall.Direction());
    return along >= plan.handLaidFrom && along < plan.handLaidTo;
}

// A place of `piece` under `wall`: its trigger, its brick, its marker and its mortar.
Brick& Place(engine::GameObject& wall, const BrickPiece& piece, const engine::Color& color) {
    engine::GameObject& object = PlacedChild(wall, "Place", piece.centre, {0, piece.yaw, 0});
    object.GetTransform().SetLocalScale({piece.length / kBrickLength, 1.0f, 1.0f});
    auto& brick = object.AddComponent<Brick>();
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    // A little thicker than the wall, so a trowel riding along its line touches it.
    trigger.SetSize({kBrickLength, kCourseHeight, kWallThickness + 0.1f});
    brick._collider = &trigger;

    engine::GameObject& model = models::Child(object, "Brick");
    model.SetTag("Brick");
    models::BrickModel(model, color);
    brick._render = &model.GetTransform();
    brick._ui = &models::BrickMarker(object);

    engine::GameObject& mortar = models::Child(object, "Mortar", {0, -kCourseHeight * 0.5f, 0});
    auto& solution = mortar.AddComponent<SolutionPiece>();
    for (int shape = 0; shape < models::kMortarDabShapes; ++shape)
        solution._meshes.push_back(&models::MortarDab(mortar, shape));
    auto& animator = mortar.AddComponent<engine::Animator>();
    animator.SetController(effects::MortarDabSpread());
    solution._anim = &animator;
    solution._speedProgress = 1.0f;
    brick._solution = &solution;
    return brick;
}

// One look of the trowel (its root grows and shrinks as looks change): the chosen trowel,
// turned as the step needs, in a hand that may carry something too.
struct TrowelLook {
    engine::Transform* root;
    engine::GameObject* hand;
};

TrowelLook Look(engine::GameObject& tool, const char* name, const glm::vec3& euler,
                const glm::vec3& out) {
    engine::GameObject& look = PlacedChild(tool, name, kLookAbove + out, euler);
    // A trowel a little larger than life, so it reads at a glance on a phone.
    engine::GameObject& hand = models::Child(look, "Hand");
    hand.GetTransform().SetLocalScale(glm::vec3(kLookSize));
    auto& skins = hand.AddComponent<SkinSwitcher>();
    // Skin numbers start at 1 (0 is "not chosen yet").
    skins._skinsContainer = {nullptr, &models::Trowel(hand, false), &models::Trowel(hand, true)};
    return {&look.GetTransform(), &hand};
}

PuttiKnifeJobBricks& Trowel(PlotBuilder& build, WallStage& wall, const WallPlan& plan,
                            float stretch, const engine::Color& bricks, engine::Transform& height) {
    auto& tool = build.AddPhase<PuttiKnifeJobBricks>(
        height.GetGameObject(), {.name = "Trowel", .type = TypeCompleteBuildPhase::ONLY_SELF});
    engine::GameObject& object = tool.GetGameObject();
    // It starts at the wall's near end, where the first line begins.
    const glm::vec3 along = plan.Direction();
    object.GetTransform().SetLocalPosition(along * (kBrickLength * 0.5f - stretch * 0.5f));
    object.AddComponent<engine::Rigidbody>();
    auto& reach = object.AddComponent<engine::SphereCollider>();
    reach.SetIsTrigger(true);
    reach.SetRadius(kTrowelReach);
    tool._collider = &reach;

    auto& cursor = object.AddComponent<CustomGameCursor>();
    cursor._anchorBoundsMouseController = &height;
    const float run = stretch * 0.5f - kBrickLength * 0.25f;
    cursor._boundsMouseController = std::abs(along.x) > std::abs(along.z)
                                        ? glm::vec3(run, 0.0f, 0.05f)
                                        : glm::vec3(0.05f, 0.0f, run);
    cursor._sence = kTrowelSense;
    tool._cursor = &cursor;

    // The blade points along the wall; each look turns it for its step.
    const float yaw = glm::degrees(std::atan2(-along.z, along.x));
    const glm::vec3 out = plan.Outward() * kLookOut;
    const TrowelLook throwing = Look(object, "Throw", {0, yaw, 12}, out);
    models::MortarHeap(*throwing.hand);
    const TrowelLook smearing = Look(object, "Smear", {0, yaw, -8}, out);
    const TrowelLook laying = Look(object, "Lay", {0, yaw, 0}, out);
    engine::GameObject& carried = models::Child(*laying.hand, "Brick", {0, 0.09f, 0});
    carried.GetTransform().SetLocalScale(glm::vec3(0.3f));
    models::BrickModel(carried, bricks);
    // Knocking: the blade's tip tipped down onto the brick, raised a little to peck at it.
    const TrowelLook knocking = Look(object, "Knock", {0, yaw, -40}, out + glm::vec3(0, 0.15f, 0));
    tool._renderState = {throwing.root, smearing.root, laying.root, knocking.root};
    // Looks change at once: a trowel that froze for a moment at every step of every line
    // would stop answering the finger just when the line moves on.
    tool._enableScaleAnimations = false;

    wall._nodes = {&tool};
    auto& guide = wall.GetGameObject().AddComponent<WallGuide>();
    guide._knife = &tool;
    guide._cursor = &cursor;

    auto& over = object.AddComponent<TrowelOverPlace>();
    over._wall = &wall;
    over._knife = &tool;
    over._highlight = &AddTargetHighlight(object);
    return tool;
}

// What the wall shows a person: every pass answered on the place, the wall's progress, and a
// hand that presses on the trowel and slides it along the open line, towards the far end of
// what is left of it, whenever the finger rests.
void TeachWall(WallStage& wall, PuttiKnifeJobBricks& trowel, float stretch) {
    AddHitFeedback(wall.GetGameObject(), kPassSparks, SoundEvents::SOLUTION_PUT);
    wall.GetGameObject().AddComponent<WallProgress>()._wall = &wall;
    engine::GameObject& hint = AimedDragHint(
        wall.GetGameObject(), "Wall Hint", trowel.GetTransform(),
        [&wall, tool = &trowel.GetTransform()]() -> const engine::Transform* {
            const engine::Transform* farthest = nullptr;
            float best = 0.0f;
            for (const Brick* place : wall.CurrentLine()) {
                const bool waiting = place->CurrentState() == wall.CurrentState() &&
                                     place->_collider != nullptr && place->_collider->Enabled();
                const float distance =
                    glm::distance(place->GetTransform().Position(), tool->Position());
                if (waiting && distance > best) {
                    best = distance;
                    farthest = &place->GetTransform();
                }
            }
            return farthest;
        },
        {.slide = stretch * kHintSweep, .lift = kLookAbove.y});
    // Once the wall stands, its hint is done with.
    wall._disableAfteComplete.push_back(&hint);
}

// The view of the hand-laid stretch from the street, square on and from a little above: the
// whole stretch fills the width with a margin on a portrait phone, the open line and the
// trowel over it low on the screen, the slab the walls will close round above. It rises with
// the open line and never turns, so a drag means the same all wall long.
constexpr float kWallViewPitchDegrees = 37.5f;
constexpr float kWallViewAimUp = 0.3f;
// The view aims this far past the open line, into the house: looking at the line itself, a
// phone's lower half showed the ground before the plot and the pavement.
constexpr float kWallViewAimIn = 2.4f;
// Seen past each end of the stretch: room for the trowel's handle at the ends of its run.
constexpr float kWallViewMargin = 0.6f;
// A portrait phone's lens (about 60 degrees high at 9 by 19.5) sees this much half-width per
// metre of distance.
constexpr float kHalfWidthPerMetre = 0.26f;

engine::VirtualCamera& WallView(PlotBuilder& build, const WallPlan& plan, const glm::vec3& middle,
                                float stretch, engine::Transform& follower) {
    const float pitch = glm::radians(kWallViewPitchDegrees);
    // The line stands at the distance that fits the stretch; the aim lies beyond it.
    const float distance =
        (stretch * 0.5f + kWallViewMargin) / kHalfWidthPerMetre + kWallViewAimIn * std::cos(pitch);
    const glm::vec3 aim =
        middle + glm::vec3(0.0f, kWallViewAimUp, 0.0f) - plan.Outward() * kWallViewAimIn;
    const glm::vec3 eye = aim + plan.Outward() * (std::cos(pitch) * distance) +
                          glm::vec3(0.0f, std::sin(pitch) * distance, 0.0f);
    engine::VirtualCamera& view = build.View("Wall View", eye, aim);
    view.GetTransform().SetParent(&follower, true);
    return view;
}

WallStage& HandLaidWall(PlotBuilder& build, House& house, const HousePlan& plan,
                        engine::GameObject*& bricks) {
    const WallPlan& wallPlan = plan.walls[static_cast<size_t>(plan.handLaidWall)];
    auto& wall =
        build.AddPhase<WallStage>(house.GetGameObject(), {.name = "Hand Wall",
                                                          .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                          .eventId = TypeEventID::WALL_1});
    bricks = &PlacedChild(wall.GetGameObject(), "Bricks", {});
    for (const BrickPiece& piece : LayWall(wallPlan, plan.wallHeight)) {
        if (HandLaid(plan, piece)) {
            wall._bricks.push_back(&Place(*bricks, piece, plan.brickColor));
        }
    }

    // The trowel and the view follow the open line's middle height.
    const float stretch = plan.handLaidTo - plan.handLaidFrom;
    const glm::vec3 middle = wallPlan.start +
                             wallPlan.Direction() * (plan.handLaidFrom + stretch * 0.5f) +
                             glm::vec3(0, kCourseHeight * 0.5f, 0);
    engine::Transform& trowelHeight =
        PlacedChild(wall.GetGameObject(), "Trowel Height", middle).GetTransform();
    TeachWall(wall, Trowel(build, wall, wallPlan, stretch, plan.brickColor, trowelHeight), stretch);
    engine::Transform& viewHeight =
        PlacedChild(build.Plot(), "Wall View Height", middle).GetTransform();
    wall._camera = &WallView(build, wallPlan, middle, stretch, viewHeight);
    wall._objectYController = {&trowelHeight, &viewHeight};
    wall._yOffsetController = 0.0f;
    return wall;
}

HouseAnimation& RaisedWalls(PlotBuilder& build, House& house, const HousePlan& plan,
                            engine::GameObject*& courses) {
    auto& rows = build.AddPhase<HouseAnimation>(house.GetGameObject(),
                                                {.name = "Raised Walls",
                                                 .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                 .eventId = TypeEventID::WALL_2});
    courses = &PlacedChild(rows.GetGameObject(), "Courses", {});
    const int count = static_cast<int>(std::round(plan.wallHeight / kCourseHeight));
    for (int course = 0; course < count; ++course) {
        engine::GameObject& row = PlacedChild(*courses, "Course " + std::to_string(course), {});
        row.SetActive(false);
        rows._rows.push_back(&row.GetTransform());
    }
    for (int w = 0; w < static_cast<int>(plan.walls.size()); ++w) {
        for (const BrickPiece& piece :
             LayWall(plan.walls[static_cast<size_t>(w)], plan.wallHeight)) {
            if (w == plan.handLaidWall && HandLaid(plan, piece)) continue;
            engine::GameObject& row =
                rows._rows[static_cast<size_t>(piece.course)]->GetGameObject();
            engine::GameObject& brick = PlacedChild(row, "Brick", piece.centre, {0, piece.yaw, 0});
            brick.GetTransform().SetLocalScale({piece.length / kBrickLength, 1.0f, 1.0f});
            brick.SetTag("Brick");
            models::BrickModel(brick, plan.brickColor);
        }
    }
    rows._delayRows = kCourseDelay;
    rows._timeMoveBrick = kCourseLanding;
    rows._offsetBricks = kCourseDrop;
    rows._camera =
        &build.View("House View", {-7.5f, 7.0f, -9.5f}, {0.0f, plan.wallHeight * 0.5f, 0.0f});
    return rows;
}

// The finished walls of a restored plot, every brick merged into one model, drawn as the
// laid bricks are and casting their plain boxes' shadows: built when first shown, as only a
// plot restored past its walls shows them.
engine::GameObject& FinishedWalls(PlotBuilder& build, const HousePlan& plan, int variant) {
    engine::GameObject& done = build.Prop("House Walls Done", {});
    done.SetActive(false);
    auto& model = done.AddComponent<models::ModelOnFirstShow>();
    model._name = "Walls Done " + std::to_string(variant);
    model._build = [&plan](models::StaticParts& parts, const models::Materials& m) {
        const auto brick = models::LaidBrickMesh();
        const auto shadow = models::BrickShadowMesh();
        for (const WallPlan& wall : plan.walls) {
            for (const BrickPiece& piece : LayWall(wall, plan.wallHeight)) {
                parts.Add(m.paint, *brick,
                          models::Pose(piece.centre, {0, piece.yaw, 0},
                                       {piece.length / kBrickLength, 1, 1}),
                          plan.brickColor, shadow.get());
            }
        }
    };
    return done;
}

void AddStage(House& house, BuildPhase& phase) {
    auto& stage = phase.GetGameObject().AddComponent<HouseStage>();
    stage._phase = &phase;
    house._stages.push_back(&stage);
    house._nodes.push_back(&phase);
}

}  // namespace

House& HouseWalls(PlotBuilder& build, int variant) {
    const HousePlan& plan = HousePlanOf(variant);
    auto& house = build.AddPhase<House>(
        build.PhasesRoot(),
        {.name = "House", .type = TypeCompleteBuildPhase::FULL, .saveKey = "HOUSE"});
    engine::GameObject* handLaidBricks = nullptr;
    engine::GameObject* raisedCourses = nullptr;
    AddStage(house, HandLaidWall(build, house, plan, handLaidBricks));
    AddStage(house, RaisedWalls(build, house, plan, raisedCourses));
    // The merged model stands where every brick stands: while it shows, the bricks that
    // built the walls hide, so the walls are drawn once; undoing the look brings them back.
    auto& look = house.GetGameObject().AddComponent<SwitcherObject>();
    look._objectsToEnable = {&FinishedWalls(build, plan, variant)};
    look._objectsToDisable = {handLaidBricks, raisedCourses};
    return house;
}

Job WallsJob() {
    return {.name = "walls", .build = [](PlotSoFar& plot) {
                House& house = HouseWalls(plot.build, plot.variant);
                plot.phases.push_back(&house);
                plot.houseParts = {&house.GetTransform(),
                                   plot.build.Props().GetTransform().Find("House Walls Done")};
                const engine::Transform& walls = house.GetTransform();
                plot.settled.push_back({&house,
                                        {&walls.Find("Hand Wall/Bricks")->GetGameObject(),
                                         &walls.Find("Raised Walls/Courses")->GetGameObject()}});
            }};
}

}  // namespace content
