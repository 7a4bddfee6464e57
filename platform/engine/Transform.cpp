/*
 * Stores a local pose and derives the world pose from it on demand. Setters in world space convert
 * to local values through the parent and end in the local setters, which mark this transform and
 * its descendants dirty. A later read climbs to the nearest clean ancestor and recomputes matrix,
 * rotation and scale on the way back down. This keeps one invariant: below a dirty transform
 * everything is dirty, so marking can stop at the first dirty one it meets. Changes to the parent
 * links must keep that true.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
    // Inverse of qy * qx * qz: pitch from the rotated forward axis, then yaw and roll.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the value slightly past 1, for which asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about 0.8 degrees of straight up or down, yaw and roll turn about the same axis
        // and only their combination can be recovered. All of it goes into yaw: (90, 30, 10) comes
        // back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // A pitch of -30 is therefore read back as 330.
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    }
    return degrees;
}

glm::vec3 Transform::LocalEulerAngles() const {
    return EulerFromQuat(_localRotation);
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    if (position == _localPosition) return;
    _localPosition = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    const glm::quat normalized = glm::normalize(rotation);
    // The comparison is by component: q and -q are the same turn but count as a change.
    if (normalized == _localRotation) return;
    _localRotation = normalized;
    MarkWorldDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkWorldDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(QuatFromEuler(degrees));
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (_worldDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) *
                          glm::mat4_cast(_localRotation) * glm::scale(glm::mat4(1.0f), _localScale);
        if (_parent != nullptr) {
            _localToWorld = _parent->LocalToWorldMatrix() * local;
            // The parent's rotation and scale can be read directly here, because the matrix call
            // above has just brought them up to date.
            _rotation = _parent->_rotation * _localRotation;
            // A product by component, which ignores rotation. Under an unevenly scaled parent, a
            // turned child has a matrix that this scale does not fully describe.
            _lossyScale = _parent->_lossyScale * _localScale;
        } else {
            _localToWorld = local;
            _rotation = _localRotation;
            _lossyScale = _localScale;
        }
        _worldDirty = false;
        _inverseStale = true;
    }
    return _localToWorld;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    // Must come before the test below, since recomputing the matrix is what marks the inverse
    // stale.
    const glm::mat4& toWorld = LocalToWorldMatrix();
    if (_inverseStale) {
        _worldToLocal = glm::inverse(toWorld);
        _inverseStale = false;
    }
    return _worldToLocal;
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

glm::quat Transform::Rotation() const {
    // Called for its side effect of refreshing _rotation.
    LocalToWorldMatrix();
    return _rotation;
}

glm::vec3 Transform::EulerAngles() const {
    return EulerFromQuat(Rotation());
}

glm::vec3 Transform::LossyScale() const {
    LocalToWorldMatrix();
    return _lossyScale;
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent != nullptr ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(QuatFromEuler(degrees));
}

void Transform::Rotate(const glm::vec3& degrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    SetLocalRotation(_localRotation * QuatFromEuler(degrees));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - Position();
    // Closer than a millionth of a unit there is no usable direction, and the rotation stays as it
    // is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    const glm::vec3 forward = glm::normalize(direction);
    // Looking along the up axis leaves no way to tell up: keep the current heading as up.
    glm::vec3 up = worldUp;
    if (std::abs(glm::dot(forward, glm::normalize(worldUp))) > 0.9999f) up = Forward();
    // With the default up, an object already facing straight up at its target has a heading that
    // is parallel too, so +Z stands in.
    if (std::abs(glm::dot(forward, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
    // Left-handed look rotation: the rotated +Z axis points at the target.
    SetRotation(glm::quatLookAtLH(forward, up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Refuses a parent from its own subtree, which would close a loop and make the upward walks
// endless.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // Read before detaching, while the old parent still contributes to the pose.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    DetachFromParent();
    _parent = parent;
    if (_parent != nullptr) _parent->_children.push_back(this);
    if (worldPositionStays) {
        _localPosition =
            _parent != nullptr ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
        _localRotation =
            _parent != nullptr ? glm::inverse(_parent->Rotation()) * worldRotation : worldRotation;
        // A world scale of 6 under a parent scale of 3 becomes a local scale of 2.
        _localScale = _parent != nullptr ? worldScale / _parent->LossyScale() : worldScale;
    }
    // The reads at the top left this transform clean, so the mark is not cut short and reaches the
    // children. The owner is told last, when links and pose are final.
    MarkWorldDirty();
    _owner.OnParentChanged();
}

// A transform counts as its own child, which SetParent relies on.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent != nullptr)
        t = t->_parent;
    return *t;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->_owner.Name() == head) {
            // For "Arm/Hand" the child "Arm" searches for "Hand". The first child with a matching
            // name decides: a later sibling of the same name is not tried.
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    if (_parent == nullptr) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::MarkWorldDirty() {
    if (_worldDirty) return;  // descendants are already dirty too
    _worldDirty = true;
    // Reported on the change from clean to dirty, so further moves before the pose is next read
    // add no reports.
    if (_reportsMoves) _owner.GetEngine().Physics().TransformMoved(_owner);
    for (Transform* child : _children)
        child->MarkWorldDirty();
}

// Does not mark the pose dirty; SetParent does so once the new link is in place.
void Transform::DetachFromParent() {
    if (_parent == nullptr) return;
    std::erase(_parent->_children, this);
    _parent = nullptr;
}

void Transform::ReleaseChildren() {
    for (Transform* child : _children)
        child->_parent = nullptr;
    _children.clear();
}

}  // namespace engine
