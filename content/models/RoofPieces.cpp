#include "content/models/RoofPieces.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/ModelKit.h"
#include "platform/engine/Engine.h"

namespace content::models {
namespace {

constexpr float kTimber = 0.12f;         // rafters' and joists' width: stout, to read from afar
constexpr float kTimberDepth = 0.16f;    // and height
constexpr float kDeckThickness = 0.04f;  // the boards on the rafters
constexpr float kShingleThickness = 0.07f;
constexpr float kGableInset = 0.1f;       // the outer rafters stand on the gable walls' middle
constexpr float kGableThickness = 0.06f;  // the gable's boards, flush with the wall below
constexpr engine::Color kPlanksTint{1.0f, 0.93f, 0.82f, 1.0f};  // decking paler than beams

// A mesh made once per engine under `key`.
std::shared_ptr<engine::Mesh> Cached(engine::GameObject& parent, const std::string& key,
                                     const std::function<std::shared_ptr<engine::Mesh>()>& build) {
    return ModelCache::Of(parent.GetEngine()).Mesh(key, build);
}

const Materials& Palette(engine::GameObject& parent) {
    return ModelCache::Of(parent.GetEngine()).GetMaterials();
}

// A piece's root at `at` turned by `euler`, and its look, drawing `mesh` with `material`.
engine::GameObject& Piece(engine::GameObject& parent, const std::string& name, const glm::vec3& at,
                          const glm::vec3& euler, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material) {
    engine::GameObject& root = Child(parent, name, at);
    root.GetTransform().SetLocalEulerAngles(euler);
    Draw(Child(root, name + " Look"), std::move(mesh), std::move(material));
    return root;
}

// Gives every vertex of `mesh`, which lies around `centre` of roof space, its place on the
// roof's texture.
void ProjectUv(engine::Mesh& mesh, const RoofShape& shape, const glm::vec3& centre) {
    std::vector<glm::vec2> uv;
    uv.reserve(mesh.Vertices().size());
    for (const glm::vec3& vertex : mesh.Vertices())
        uv.push_back(RoofUv(shape, centre + vertex));
    mesh.SetUv(std::move(uv));
}

// A triangle in the y-z plane, `thickness` thick along x around x = 0: each face with its own
// vertices, so the boards' edges read sharp in the light.
std::shared_ptr<engine::Mesh> TriangularPrism(const std::string& name, const glm::vec2& baseLeft,
                                              const glm::vec2& baseRight, const glm::vec2& apex,
                                              float thickness) {
    const float x = thickness * 0.5f;
    const auto at = [](float side, const glm::vec2& zy) { return glm::vec3(side, zy.y, zy.x); };
    const glm::vec3 middle(0.0f, (baseLeft.y + baseRight.y + apex.y) / 3.0f,
                           (baseLeft.x + baseRight.x + apex.x) / 3.0f);
    std::vector<std::vector<glm::vec3>> faces = {
        {at(-x, baseLeft), at(-x, baseRight), at(-x, apex)},
        {at(x, baseLeft), at(x, baseRight), at(x, apex)},
    };
    const glm::vec2 corners[] = {baseLeft, baseRight, apex};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2& a = corners[i];
        const glm::vec2& b = corners[(i + 1) % 3];
        faces.push_back({at(-x, a), at(-x, b), at(x, b), at(x, a)});
    }
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (std::vector<glm::vec3>& face : faces) {
        // Wound to face away from the middle.
        const glm::vec3 front = glm::cross(face[1] - face[0], face[2] - face[0]);
        if (glm::dot(front, face[0] - middle) < 0.0f) std::reverse(face.begin(), face.end());
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), face.begin(), face.end());
        for (std::uint32_t corner = 1; corner + 1 < face.size(); ++corner)
            triangles.insert(triangles.end(), {first, first + corner, first + corner + 1});
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

std::string Key(const RoofShape& shape, const std::string& piece) {
    return "Roof " + shape.name + " " + piece;
}

}  // namespace

float RoofShape::Pitch() const {
    return glm::degrees(std::atan2(ridge, eaves));
}

float RoofShape::SlopeLength() const {
    return std::sqrt(eaves * eaves + ridge * ridge);
}

float RoofShape::WallTop() const {
    // The rafters' line where it passes over the walls' outer face, less the rafters' half
    // depth measured straight down.
    const float overhang = eaves - walls.y * 0.5f;
    return ridge * overhang / eaves - kTimberDepth * 0.5f * SlopeLength() / eaves;
}

float RoofShape::BayX(int index) const {
    const float half = walls.x * 0.5f - kGableInset;
    return -half + 2.0f * half * static_cast<float>(index) / static_cast<float>(bays);
}

glm::vec3 RoofShape::OnSlope(int side, float x, float along, float lift) const {
    const float s = static_cast<float>(side);
    const glm::vec3 line(x, ridge * along, s * eaves * (1.0f - along));
    const glm::vec3 outward = glm::vec3(0.0f, eaves, s * ridge) / SlopeLength();
    return line + outward * lift;
}

glm::vec3 RoofShape::SlopeTurn(int side) const {
    return {static_cast<float>(side) * Pitch(), 0.0f, 0.0f};
}

glm::vec2 RoofUv(const RoofShape& shape, const glm::vec3& roofSpace) {
    const float u = std::clamp(roofSpace.x / shape.length + 0.5f, 0.0f, 1.0f);
    const float up = std::clamp(1.0f - std::abs(roofSpace.z) / shape.eaves, 0.0f, 1.0f);
    return {u, roofSpace.z <= 0.0f ? 0.5f * up : 1.0f - 0.5f * up};
}

engine::GameObject& Joist(engine::GameObject& parent, const RoofShape& shape, int bay) {
    auto mesh = Cached(parent, Key(shape, "Joist"), [&] {
        // From the front wall's outer face to the back wall's, resting on their tops.
        return engine::BoxMesh({kTimber, kTimberDepth, shape.walls.y});
    });
    return Piece(parent, "Joist " + std::to_string(bay),
                 {shape.BayX(bay), shape.WallTop() + kTimberDepth * 0.5f, 0}, {}, mesh,
                 Palette(parent).wood);
}

engine::GameObject& Rafter(engine::GameObject& parent, const RoofShape& shape, int bay, int side) {
    auto mesh = Cached(parent, Key(shape, "Rafter"), [&] {
        return engine::BoxMesh({kTimber, kTimberDepth, shape.SlopeLength()});
    });
    const glm::vec3 at = shape.OnSlope(side, shape.BayX(bay), 0.5f, 0.0f);
    return Piece(parent, "Rafter " + std::to_string(bay) + (side < 0 ? " Front" : " Back"), at,
                 shape.SlopeTurn(side), mesh, Palette(parent).wood);
}

engine::GameObject& RidgeBeam(engine::GameObject& parent, const RoofShape& shape) {
    auto mesh = Cached(parent, Key(shape, "Ridge Beam"), [&] {
        // The beam along the top, and a post under it on each gable wall.
        engine::MeshBuilder beam;
        beam.Add(*engine::BoxMesh({shape.length - 0.3f, 0.18f, 0.1f}), Pose({0, 0, 0}));
        const float postX = shape.BayX(0);
        const float post = shape.ridge - shape.WallTop();
        for (const float x : {-postX, postX}) {
            beam.Add(*engine::BoxMesh({0.1f, post, 0.1f}), Pose({x, -post * 0.5f, 0}),
                     {0.9f, 0.9f, 0.9f, 1.0f});
        }
        return beam.Build("Ridge Beam");
    });
    return Piece(parent, "Ridge Beam", {0, shape.ridge, 0}, {}, mesh, Palette(parent).wood);
}

engine::GameObject& Gable(engine::GameObject& parent, const RoofShape& shape, int side) {
    // Under the rafters: from the walls' outer edges at their top up to below the ridge.
    const float halfWidth = shape.walls.y * 0.5f;
    auto mesh = Cached(parent, Key(shape, "Gable"), [&] {
        const float apex = shape.ridge - kTimberDepth * 0.5f * shape.SlopeLength() / shape.eaves;
        auto gable = TriangularPrism("Gable", {-halfWidth, 0.0f}, {halfWidth, 0.0f},
                                     {0.0f, apex - shape.WallTop()}, kGableThickness);
        gable->SetColors(std::vector<engine::Color>(gable->Vertices().size(), kPlanksTint));
        return gable;
    });
    const float x = static_cast<float>(side) * (shape.walls.x * 0.5f - kGableThickness * 0.5f);
    return Piece(parent, side < 0 ? "Gable Left" : "Gable Right", {x, shape.WallTop(), 0}, {}, mesh,
                 Palette(parent).wood);
}

engine::GameObject& Decking(engine::GameObject& parent, const RoofShape& shape, int side,
                            float from, float to) {
    const float width = (to - from) * shape.length;
    const std::string name = "Decking " + std::to_string(static_cast<int>(from * 100.0f)) + "-" +
                             std::to_string(static_cast<int>(to * 100.0f));
    auto mesh = Cached(parent, Key(shape, name), [&] {
        // Boards across the slope, a hair apart, shaded by turns.
        engine::MeshBuilder boards;
        constexpr int kBoards = 6;
        const float boardLength = shape.SlopeLength() / kBoards;
        const auto board = engine::BoxMesh({width, kDeckThickness, boardLength - 0.03f});
        for (int i = 0; i < kBoards; ++i) {
            const float z =
                (static_cast<float>(i) + 0.5f) * boardLength - shape.SlopeLength() * 0.5f;
            const float shade = i % 2 == 0 ? 1.0f : 0.92f;
            boards.Add(*board, Pose({0, 0, z}), kPlanksTint * glm::vec4(shade, shade, shade, 1.0f));
        }
        return boards.Build(name);
    });
    const float x = (0.5f * (from + to) - 0.5f) * shape.length;
    const glm::vec3 at = shape.OnSlope(side, x, 0.5f, kTimberDepth * 0.5f + kDeckThickness * 0.5f);
    return Piece(parent, name + (side < 0 ? " Front" : " Back"), at, shape.SlopeTurn(side), mesh,
                 Palette(parent).wood);
}

engine::GameObject& ShingleBand(engine::GameObject& parent, const RoofShape& shape, int side,
                                int firstRow, int endRow,
                                const std::shared_ptr<engine::Material>& cover) {
    const float rowLength = shape.SlopeLength() / kShingleRows;
    const float lift = kCoverTop - kShingleThickness * 0.5f;
    const float middle = 0.5f * static_cast<float>(firstRow + endRow) / kShingleRows;
    const glm::vec3 centre = shape.OnSlope(side, 0.0f, middle, lift);
    const std::string name = "Shingles " + std::to_string(firstRow) + "-" + std::to_string(endRow) +
                             (side < 0 ? " Front" : " Back");
    auto mesh = Cached(parent, Key(shape, name), [&] {
        // Overlapping rows of tiles, shaded by turns, the rows' turn baked in so that the
        // texture can be laid across roof space.
        engine::MeshBuilder rows;
        const auto row =
            engine::RoundedBoxMesh({shape.length, kShingleThickness, rowLength + 0.08f}, 0.03f, 1);
        for (int i = firstRow; i < endRow; ++i) {
            const float along = (static_cast<float>(i) + 0.5f) / kShingleRows;
            const float shade = i % 2 == 0 ? 1.0f : 0.88f;
            rows.Add(*row,
                     Pose(shape.OnSlope(side, 0.0f, along, lift) - centre, shape.SlopeTurn(side)),
                     {shade, shade, shade, 1.0f});
        }
        auto band = rows.Build(name);
        ProjectUv(*band, shape, centre);
        return band;
    });
    return Piece(parent, name, centre, {}, mesh, cover);
}

engine::GameObject& RidgeCap(engine::GameObject& parent, const RoofShape& shape,
                             const std::shared_ptr<engine::Material>& cover) {
    const glm::vec3 centre(0.0f, shape.ridge + kCoverTop * 0.8f, 0.0f);
    auto mesh = Cached(parent, Key(shape, "Ridge Cap"), [&] {
        engine::MeshBuilder cap;
        cap.Add(*engine::CapsuleMesh(0.14f, shape.length + 0.1f, 14, 3), Pose({}, {0, 0, 90}),
                {0.8f, 0.8f, 0.8f, 1.0f});
        auto built = cap.Build("Ridge Cap");
        ProjectUv(*built, shape, centre);
        return built;
    });
    return Piece(parent, "Ridge Cap", centre, {}, mesh, cover);
}

std::shared_ptr<engine::Mesh> RoofSurfaceMesh(const RoofShape& shape) {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    const float half = shape.length * 0.5f;
    for (const int side : {-1, 1}) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const float along : {0.0f, 1.0f}) {
            for (const float x : {-half, half})
                vertices.push_back(shape.OnSlope(side, x, along, kCoverTop));
        }
        // Only ray casts meet it, and they hit a triangle from either side.
        triangles.insert(triangles.end(),
                         {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
    auto mesh = std::make_shared<engine::Mesh>("Roof Surface " + shape.name);
    mesh->SetVertices(vertices);
    mesh->SetTriangles(std::move(triangles));
    ProjectUv(*mesh, shape, glm::vec3(0.0f));
    return mesh;
}

engine::GameObject& RoofToolModel(engine::GameObject& parent, float beamLength) {
    engine::GameObject& tool =
        StaticModel(parent, "Roof Tool", [](StaticParts& parts, const Materials& m) {
            // A yellow grip over a red pointer, tip down.
            parts.Add(m.plasticYellow, *engine::CylinderMesh(0.09f, 0.7f), Pose({0, 0.75f, 0}));
            parts.Add(m.plasticYellow, *engine::SphereMesh(0.16f), Pose({0, 1.12f, 0}));
            parts.Add(m.plasticRed, *engine::ConeMesh(0.32f, 0.5f),
                      Pose({0, 0.25f, 0}, {180, 0, 0}));
            parts.Add(m.metal, *engine::TorusMesh(0.3f, 0.045f), Pose({0, 0.45f, 0}));
        });
    // The beam is as long as this roof needs; its mesh is shared by unit length.
    engine::GameObject& beam = Child(tool, "Beam", {0, -beamLength * 0.5f, 0});
    beam.GetTransform().SetLocalScale({1.0f, beamLength, 1.0f});
    auto& beamLook =
        Draw(beam,
             Cached(parent, "Roof Tool Beam", [] { return engine::CylinderMesh(0.06f, 1.0f, 12); }),
             Palette(parent).ghost);
    beamLook.SetCastShadows(false);
    return tool;
}

}  // namespace content::models
