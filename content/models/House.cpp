#include "content/models/House.h"

#include <cmath>
#include <vector>

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

constexpr glm::vec2 kWalls{7.8f, 5.8f};  // wall lines, just inside the slab's edge
constexpr float kWallHeight = 2.4f;
constexpr float kPlate = 0.08f;  // bottom and top plate height
constexpr float kTimber = 0.1f;  // depth of studs and plates
constexpr float kStudWidth = 0.07f;
constexpr float kStudSpacing = 0.6f;
// Rafters run from the eaves to the ridge. The roof repeats their slope from its own
// origin, which its phase puts 0.2 m above the beams', so the tiles rest on the rafters.
constexpr float kEaves = 3.4f;                  // half the span with the overhang, along z
constexpr float kRidge = 2.2f;                  // above the top of the walls
constexpr float kRoofLength = kWalls.x + 0.8f;  // along x, overhanging the gables

// A gap in a wall: from `centre` along it, `width` wide, from `bottom` to `top` above the
// floor.
struct Opening {
    float centre;
    float width;
    float bottom;
    float top;
};

// One wall of the frame, `length` long, drawn along local +x from its middle and turned
// into place by `pose`.
void Wall(StaticParts& parts, const Materials& m, const glm::mat4& pose, float length,
          const std::vector<Opening>& openings) {
    const float half = length * 0.5f;
    const auto plate = engine::BoxMesh({length, kPlate, kTimber});
    parts.Add(m.wood, *plate, pose * Pose({0, kPlate * 0.5f, 0}), {0.85f, 0.85f, 0.85f, 1.0f});
    parts.Add(m.wood, *plate, pose * Pose({0, kWallHeight - kPlate * 0.5f, 0}));
    const float studHeight = kWallHeight - 2 * kPlate;
    const auto stud = engine::BoxMesh({kStudWidth, studHeight, kTimber});
    const auto inOpening = [&](float x) {
        for (const Opening& o : openings) {
            if (std::abs(x - o.centre) < o.width * 0.5f + kStudWidth) return &o;
        }
        return static_cast<const Opening*>(nullptr);
    };
    const auto piece = [&](float x, float from, float to, const engine::Color& tint) {
        if (to - from < 0.02f) return;
        parts.Add(m.wood, *engine::BoxMesh({kStudWidth, to - from, kTimber}),
                  pose * Pose({x, (from + to) * 0.5f, 0}), tint);
    };
    for (float at = -half + kStudWidth * 0.5f; at < half - kStudWidth; at += kStudSpacing) {
        if (const Opening* o = inOpening(at)) {
            // Short studs above and below the gap carry the plates.
            piece(at, kPlate, o->bottom, {0.9f, 0.9f, 0.9f, 1.0f});
            piece(at, o->top + kPlate, kWallHeight - kPlate, {0.9f, 0.9f, 0.9f, 1.0f});
            continue;
        }
        parts.Add(m.wood, *stud, pose * Pose({at, kPlate + studHeight * 0.5f, 0}),
                  {0.95f, 0.95f, 0.95f, 1.0f});
    }
    // A stud at the very end too, whatever the spacing left.
    parts.Add(m.wood, *stud,
              pose * Pose({half - kStudWidth * 0.5f, kPlate + studHeight * 0.5f, 0}));
    for (const Opening& o : openings) {
        // Posts either side, a header over the gap and a sill under a window.
        for (const float side : {-1.0f, 1.0f})
            piece(o.centre + side * (o.width + kStudWidth) * 0.5f, kPlate, kWallHeight - kPlate,
                  {1.0f, 1.0f, 1.0f, 1.0f});
        const auto across = engine::BoxMesh({o.width, kPlate, kTimber});
        parts.Add(m.wood, *across, pose * Pose({o.centre, o.top + kPlate * 0.5f, 0}),
                  {0.8f, 0.8f, 0.8f, 1.0f});
        if (o.bottom > kPlate) {
            parts.Add(m.wood, *across, pose * Pose({o.centre, o.bottom - kPlate * 0.5f, 0}),
                      {0.8f, 0.8f, 0.8f, 1.0f});
        }
    }
}

void FrameParts(StaticParts& parts, const Materials& m) {
    const float frontZ = -kWalls.y * 0.5f;
    const float sideX = kWalls.x * 0.5f;
    const Opening door{0.0f, 1.0f, kPlate, 2.05f};
    const auto window = [](float centre) { return Opening{centre, 1.2f, 0.9f, 2.0f}; };
    // Front and back along x, the sides along z (turned a quarter about y), each between
    // the front and back walls.
    Wall(parts, m, Pose({0, 0, frontZ}), kWalls.x, {window(-2.4f), door, window(2.4f)});
    Wall(parts, m, Pose({0, 0, -frontZ}), kWalls.x, {window(-1.8f), window(1.8f)});
    const float sideLength = kWalls.y - kTimber;
    Wall(parts, m, Pose({-sideX + kTimber * 0.5f, 0, 0}, {0, 90, 0}), sideLength, {window(0.0f)});
    Wall(parts, m, Pose({sideX - kTimber * 0.5f, 0, 0}, {0, 90, 0}), sideLength, {window(0.0f)});
}

// Pitch of the rafters, degrees, and the length of one from eaves to ridge.
float Pitch() {
    return glm::degrees(std::atan2(kRidge, kEaves));
}
float RafterLength() {
    return std::sqrt(kEaves * kEaves + kRidge * kRidge);
}

void BeamParts(StaticParts& parts, const Materials& m) {
    const auto joist = engine::BoxMesh({0.08f, 0.14f, 2 * kEaves});
    const auto rafter = engine::BoxMesh({0.08f, 0.14f, RafterLength()});
    const float halfLength = kRoofLength * 0.5f - 0.2f;
    // About every 1.2 m, evenly from gable to gable.
    const int bays = static_cast<int>(std::round(2 * halfLength / 1.2f));
    for (int bay = 0; bay <= bays; ++bay) {
        const float x =
            -halfLength + 2 * halfLength * static_cast<float>(bay) / static_cast<float>(bays);
        parts.Add(m.wood, *joist, Pose({x, 0.07f, 0}), {0.85f, 0.85f, 0.85f, 1.0f});
        for (const float side : {-1.0f, 1.0f}) {
            // Tilted up from the eaves on this side to the ridge.
            parts.Add(m.wood, *rafter,
                      Pose({x, kRidge * 0.5f, side * kEaves * 0.5f}, {side * Pitch(), 0, 0}));
        }
    }
    parts.Add(m.wood, *engine::BoxMesh({kRoofLength - 0.3f, 0.18f, 0.1f}), Pose({0, kRidge, 0}),
              {0.9f, 0.9f, 0.9f, 1.0f});
    // Posts under the ridge at the gables.
    for (const float side : {-1.0f, 1.0f}) {
        parts.Add(m.wood, *engine::BoxMesh({0.1f, kRidge, 0.1f}),
                  Pose({side * halfLength, kRidge * 0.5f, 0}), {0.9f, 0.9f, 0.9f, 1.0f});
    }
}

void RoofParts(StaticParts& parts, const Materials& m) {
    // Each slope is rows of overlapping tiles, shaded alternately, along the rafters.
    constexpr int kRows = 9;
    const float rowLength = RafterLength() / kRows;
    const auto row = engine::RoundedBoxMesh({kRoofLength, 0.07f, rowLength + 0.08f}, 0.03f, 1);
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 eave(0, 0, side * kEaves);
        const glm::vec3 ridge(0, kRidge, 0);
        for (int i = 0; i < kRows; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) / kRows;
            const float shade = i % 2 == 0 ? 1.0f : 0.9f;
            parts.Add(m.roof, *row, Pose(glm::mix(eave, ridge, t), {side * Pitch(), 0, 0}),
                      {shade, shade, shade, 1.0f});
        }
    }
    parts.Add(m.roof, *engine::CapsuleMesh(0.12f, kRoofLength + 0.1f, 14, 3),
              Pose({0, kRidge + 0.04f, 0}, {0, 0, 90}), {0.8f, 0.8f, 0.8f, 1.0f});
}

}  // namespace

engine::GameObject& HouseFrame(engine::GameObject& parent) {
    return StaticModel(parent, "House Frame", FrameParts);
}

engine::GameObject& Beams(engine::GameObject& parent) {
    return StaticModel(parent, "Beams", BeamParts);
}

engine::GameObject& Roof(engine::GameObject& parent) {
    return StaticModel(parent, "Roof", RoofParts);
}

}  // namespace content::models
