#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/render/Texture.h"

namespace engine {
class MeshRenderer;
}

// The front door's fresh coat of paint: a panel over the door's leaf, lying in its object's
// local xz plane (x across, z up the door, facing its local +y), that the finger paints. It
// counts its surface in cells, each painted once the brush has passed within reach of its
// middle. The colour it is finished in is kept with the plot: a restored plot shows it, and a
// plot whose door was never painted shows no coat until its painting starts.
class DoorCoat : public engine::Component {
public:
    // The finished colour's key within the plot, as 0xRRGGBB.
    static constexpr std::string_view kColorKey = "DOOR_COLOR";

    void Start() override;

    // Shows the coat bare, all primer, to be painted.
    void Prime();
    void SetBrush(const engine::Color& color) { _brush = color; }
    // Where `ray` meets the coat's front, in texture coordinates (0..1 across and up), if it
    // does.
    std::optional<glm::vec2> PointAlong(const engine::Ray& ray) const;
    // The world position of a point of the coat.
    glm::vec3 WorldOf(glm::vec2 uv) const;
    // Paints a disc of the brush at a point of the coat; returns how many cells it newly
    // painted.
    int PaintAt(glm::vec2 uv);
    // The share of the cells painted, from 0 to 1.
    float Covered() const;
    // The whole coat in the brush colour, stored with the plot.
    void Finish();
    // The world middle of the bare cell nearest `from`, or none when every cell is painted.
    std::optional<glm::vec3> NearestBare(const glm::vec3& from) const;

    // Metres across and up.
    glm::vec2 _size{1.0f, 2.0f};
    glm::ivec2 _cells{6, 10};
    glm::ivec2 _textureSize{128, 256};
    // How far round the brush's centre it paints and counts a cell's middle as reached.
    float _brushRadius = 0.15f;
    engine::Color _primer{0.94f, 0.93f, 0.89f, 1.0f};
    engine::MeshRenderer* _renderer = nullptr;

private:
    glm::vec3 CellMiddle(int column, int row) const;
    void Show(const engine::Color& fill);
    std::optional<engine::Color> StoredColor() const;

    std::shared_ptr<engine::Texture> _texture;
    std::vector<bool> _painted;
    int _paintedCount = 0;
    engine::Color _brush{1.0f};
};
