/*
 * Places spheres and boxes in world space and answers two questions about them: whether two
 * volumes touch, and where a ray enters one. Both questions pick a routine by the kinds involved,
 * and a mixed pair is handed over sphere first. A box is held as a centre, three axes and half
 * sizes, so its tests come down to dot products against those axes. Touching counts as
 * overlapping, and the ray routines write distance and normal only when they return true.
 */
#include "platform/engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape WorldShape::Sphere(const glm::vec3& center, float radius) {
    WorldShape shape;
    shape.kind = Kind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

WorldShape WorldShape::Box(const glm::mat4& localToWorld, const glm::vec3& center,
                           const glm::vec3& size) {
    WorldShape shape;
    shape.kind = Kind::Box;
    shape.center = glm::vec3(localToWorld * glm::vec4(center, 1.0f));
    // A column's length is the scale along that axis; it moves into the half size so that the axis
    // keeps unit length. A size of 2 under a column of length 3 gives 0.5 * 2 * 3 = 3. A column of
    // no length gives a zero axis and a zero half size instead of a division by zero.
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(localToWorld[i]);
        const float length = glm::length(column);
        shape.axes[i] = length > 0.0f ? column / length : glm::vec3(0.0f);
        shape.halfExtents[i] = 0.5f * std::abs(size[i]) * length;
    }
    return shape;
}

Bounds WorldShape::GetBounds() const {
    glm::vec3 reach(radius);
    if (kind == Kind::Box) {
        // Absolute values make every axis push outwards. Half sizes of 1 turned 45 degrees about y
        // reach 0.707 + 0.707 = 1.414 along x.
        reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                glm::abs(axes[2]) * halfExtents.z;
    }
    return {center - reach, center + reach};
}

namespace {

glm::vec3 ClosestPointInBox(const WorldShape& box, const glm::vec3& point) {
    const glm::vec3 offset = point - box.center;
    glm::vec3 closest = box.center;
    // Clamping the offset along each axis separately works because the axes are taken as
    // perpendicular; a point inside then comes back as itself.
    for (int i = 0; i < 3; ++i) {
        const float along =
            std::clamp(glm::dot(offset, box.axes[i]), -box.halfExtents[i], box.halfExtents[i]);
        closest += box.axes[i] * along;
    }
    return closest;
}

bool SphereTouchesSphere(const WorldShape& a, const WorldShape& b) {
    const glm::vec3 d = a.center - b.center;
    const float reach = a.radius + b.radius;
    return glm::dot(d, d) <= reach * reach;
}

bool SphereTouchesBox(const WorldShape& sphere, const WorldShape& box) {
    const glm::vec3 d = sphere.center - ClosestPointInBox(box, sphere.center);
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

// Separating axes of two oriented boxes: the 3 + 3 face normals and the 9 edge cross
// products.
bool BoxTouchesBox(const WorldShape& a, const WorldShape& b) {
    // Nearly parallel edges have a cross product close to zero, where rounding alone could report
    // a gap. This margin widens the boxes' projections slightly, so such noise does not separate
    // them.
    constexpr float kParallel = 1e-6f;
    glm::mat3 r;
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallel;
        }
    }
    const glm::vec3 d = b.center - a.center;
    // From here on everything is in a's frame: t is the way to b's centre and r[i][j] is the part
    // of b's axis j along a's axis i.
    const glm::vec3 t(glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2]));
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(along) > ra + eb[j]) return false;
    }
    // The axis is a's axis i crossed with b's axis j. It is not normalised, which does no harm as
    // both sides of the comparison scale alike. Axes i and j are perpendicular to it, so only the
    // other two half sizes of each box count.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(along) > ra + rb) return false;
        }
    }
    return true;
}

bool RaycastSphere(const WorldShape& sphere, const Ray& ray, float maxDistance, float& distance,
                   glm::vec3& normal) {
    const glm::vec3 m = ray.origin - sphere.center;
    // The hit solves t * t + 2 * b * t + c = 0, which takes the ray's direction as unit length.
    // From 5 units away, straight at a radius of 1: c = 24, b = -5, the discriminant is 1 and t =
    // 5 - 1 = 4.
    const float c = glm::dot(m, m) - sphere.radius * sphere.radius;
    if (c < 0.0f) return false;  // starts inside
    const float b = glm::dot(m, ray.direction);
    const float discriminant = b * b - c;
    // With the origin not inside, a positive b means the ray is heading away, so both roots would
    // lie behind it.
    if (b > 0.0f || discriminant < 0.0f) return false;
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return false;
    distance = t;
    const glm::vec3 outward = ray.GetPoint(t) - sphere.center;
    normal = sphere.radius > 0.0f ? outward / sphere.radius : -ray.direction;
    return true;
}

bool RaycastBox(const WorldShape& box, const Ray& ray, float maxDistance, float& distance,
                glm::vec3& normal) {
    const glm::vec3 offset = ray.origin - box.center;
    // The ray is inside the box where its spans between the three pairs of faces overlap. Starting
    // from 0 and maxDistance limits that overlap to the part of the ray asked for.
    float enter = 0.0f;
    float exit = maxDistance;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float origin = glm::dot(offset, box.axes[i]);
        const float direction = glm::dot(ray.direction, box.axes[i]);
        const float half = box.halfExtents[i];
        // A ray parallel to these faces never crosses them: it misses when it runs outside them,
        // and otherwise this axis sets no limit. A zero axis from a flattened box also passes
        // through here.
        if (std::abs(direction) < 1e-12f) {
            if (std::abs(origin) > half) return false;
            continue;
        }
        float near = (-half - origin) / direction;
        float far = (half - origin) / direction;
        float sign = -1.0f;  // entering through the face on the negative side
        // A ray going down the axis meets the positive face first. With half = 1, origin = 5 and
        // direction = -1, near is 6 and far is 4, so they swap and the normal points up the axis.
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    if (enterAxis < 0) return false;  // starts inside
    distance = enter;
    normal = box.axes[enterAxis] * enterSign;
    return true;
}

}  // namespace

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Sphere)
        return b.kind == Kind::Sphere ? SphereTouchesSphere(a, b) : SphereTouchesBox(a, b);
    return b.kind == Kind::Sphere ? SphereTouchesBox(b, a) : BoxTouchesBox(a, b);
}

bool RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance,
                  glm::vec3& normal) {
    return shape.kind == WorldShape::Kind::Sphere
               ? RaycastSphere(shape, ray, maxDistance, distance, normal)
               : RaycastBox(shape, ray, maxDistance, distance, normal);
}

}  // namespace engine
