#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <vector>

#include "platform/engine/render/Color.h"

namespace engine {

// A picture for the interface described as data: layers of flat colour, each the outline of
// a few shapes, painted back to front. A renderer draws it from distances to the shapes, so
// it stays crisp at any size and needs no image file.
//
// Shapes are measured in picture units: half the shorter side of the image's rectangle, from
// its centre, y up (a square image spans -1 to 1 both ways).
enum class PictureShapeKind : std::int32_t {
    Circle,     // centre `a`, `radius`
    Ellipse,    // centre `a`, radii `b`
    Capsule,    // the segment from `a` to `b`, `radius` thick on each side
    Triangle,   // corners `a`, `b`, `c`, rounded by `radius`
    Box,        // centre `a`, half size `b`, corners rounded by `radius`
    Frame,      // the image's own rectangle, whatever its aspect, inset by `b`, rounded by `radius`
    HalfPlane,  // the points p with dot(p, `a`) <= `radius`: `a` is the outward normal
    Ring,       // centre `a`, mid radius `b.x`, `radius` thick on each side
};

struct PictureShape {
    PictureShapeKind kind = PictureShapeKind::Circle;
    glm::vec2 a{0.0f};
    glm::vec2 b{0.0f};
    glm::vec2 c{0.0f};
    float radius = 0.0f;
    // Radians the shape is turned clockwise about the picture's centre.
    float turn = 0.0f;
    // Drawn on both sides of the (turned) vertical axis: a face's two eyes from one.
    bool mirrored = false;
    // Cuts the layer's shapes before it to what lies inside it, instead of adding to them.
    bool cuts = false;

    bool operator==(const PictureShape&) const = default;
};

// The shapes a layer outlines: `count` of them from `first`, in its picture's shapes.
struct PictureShapeRange {
    int first = 0;
    int count = 0;

    bool operator==(const PictureShapeRange&) const = default;
};

struct PictureLayer {
    Color color{1.0f};  // alpha is the layer's opacity
    PictureShapeRange shapes;
    // How far the outline is pushed outwards, in picture units (negative: inwards), so that
    // one set of shapes gives both a rim and the fill inside it.
    float grow = 0.0f;
    // Painted in the colour the image's name carries after '#' ("swatch#d04030") instead.
    bool ownColor = false;

    bool operator==(const PictureLayer&) const = default;
};

struct VectorPicture {
    std::vector<PictureShape> shapes;
    std::vector<PictureLayer> layers;

    PictureShapeRange AddShapes(std::initializer_list<PictureShape> added) {
        const PictureShapeRange range{static_cast<int>(shapes.size()),
                                      static_cast<int>(added.size())};
        shapes.insert(shapes.end(), added);
        return range;
    }
    void AddLayer(PictureShapeRange of, const Color& color, float grow = 0.0f) {
        layers.push_back({.color = color, .shapes = of, .grow = grow});
    }
    void AddOwnColorLayer(PictureShapeRange of, float grow = 0.0f) {
        layers.push_back({.shapes = of, .grow = grow, .ownColor = true});
    }

    bool operator==(const VectorPicture&) const = default;
};

// The shapes, by what they are.
constexpr PictureShape Circle(glm::vec2 centre, float radius) {
    return {.kind = PictureShapeKind::Circle, .a = centre, .radius = radius};
}
constexpr PictureShape Ellipse(glm::vec2 centre, glm::vec2 radii) {
    return {.kind = PictureShapeKind::Ellipse, .a = centre, .b = radii};
}
constexpr PictureShape Capsule(glm::vec2 from, glm::vec2 to, float radius) {
    return {.kind = PictureShapeKind::Capsule, .a = from, .b = to, .radius = radius};
}
constexpr PictureShape Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, float rounding = 0.0f) {
    return {.kind = PictureShapeKind::Triangle, .a = a, .b = b, .c = c, .radius = rounding};
}
constexpr PictureShape Box(glm::vec2 centre, glm::vec2 halfSize, float rounding = 0.0f) {
    return {.kind = PictureShapeKind::Box, .a = centre, .b = halfSize, .radius = rounding};
}
constexpr PictureShape Frame(float rounding, glm::vec2 inset = glm::vec2(0.0f)) {
    return {.kind = PictureShapeKind::Frame, .b = inset, .radius = rounding};
}
// What lies below the height `y` (`above` false) or above it (`above` true).
constexpr PictureShape HalfPlane(float y, bool above) {
    return {.kind = PictureShapeKind::HalfPlane,
            .a = glm::vec2(0.0f, above ? -1.0f : 1.0f),
            .radius = above ? -y : y};
}
constexpr PictureShape Ring(glm::vec2 centre, float midRadius, float halfThickness) {
    return {.kind = PictureShapeKind::Ring,
            .a = centre,
            .b = glm::vec2(midRadius, 0.0f),
            .radius = halfThickness};
}

constexpr PictureShape Mirrored(PictureShape shape) {
    shape.mirrored = true;
    return shape;
}
constexpr PictureShape Turned(PictureShape shape, float clockwiseRadians) {
    shape.turn = clockwiseRadians;
    return shape;
}
constexpr PictureShape Cutting(PictureShape shape) {
    shape.cuts = true;
    return shape;
}

}  // namespace engine
