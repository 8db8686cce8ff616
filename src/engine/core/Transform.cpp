/*
 * Turns local placements in a parent tree into world poses and back. World reads climb through the
 * parents and keep each result behind its own bit in cached_. World setters convert their value
 * into the parent's space and store it as a local one, and a changed local value drops the caches
 * from there down. Reparenting and sibling moves edit the parent's child list, while the order of
 * the roots is left to the scene. Layout nodes also report their changes to the scene's layout
 * version.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

// Each cached value is taken once the parent's of the same kind is cached, which keeps the rule
// Invalidate relies on: no cached value below a transform that has none.
glm::vec3 Transform::position() const {
    if (!(cached_ & CACHED_POSITION)) {
        // The result is dropped on purpose: this call is for its caching, since TransformPoint
        // caches nothing. Without it the parent could have no cached value while this one has, and
        // Invalidate on the parent would stop early and leave this position stale.
        if (parent_) parent_->position();
        worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        cached_ |= CACHED_POSITION;
    }
    return worldPosition_;
}

glm::quat Transform::rotation() const {
    if (!(cached_ & CACHED_ROTATION)) {
        // Normalizing at each level keeps rounding errors from building up down a deep chain.
        worldRotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
        cached_ |= CACHED_ROTATION;
    }
    return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
    if (!(cached_ & CACHED_SCALE)) {
        // Scales multiply per axis and ignore rotation, so below a rotated, unevenly scaled parent
        // this is an approximation; the matrix carries the exact result.
        worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
        cached_ |= CACHED_SCALE;
    }
    return worldScale_;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    // Since world = parent * local, the parent's inverse goes on the left. The result is already
    // unit length, so it skips SetLocalRotation and its second normalize.
    AssignLocalRotation(
        glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 f = target - position();
    // A target closer than about 1e-6 units gives no direction to normalize, so the rotation stays
    // as it is.
    if (glm::dot(f, f) < 1e-12f) return;
    f = glm::normalize(f);
    glm::vec3 r = glm::cross(worldUp, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Looking along the up vector: pick any right that is square to forward.
        r = glm::cross(std::abs(f.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), f);
        // The second cross product turns right back toward the helper axis. With f = (0, 1, 0) the
        // first gives (0, 0, 1) and this one (1, 0, 0).
        r = glm::cross(f, r);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    SetRotation(glm::quat_cast(basis));
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    if (glm::dot(axis, axis) < 1e-12f) return;
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // For example, 90 degrees about y through the origin takes (0, 0, 1) to (1, 0, 0). Moving
    // first does not disturb the rotation read on the next line.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat q = FromEuler(eulerDegrees);
    // A world turn multiplies on the left of the world rotation; a local turn multiplies on the
    // right, so it goes about the transform's own axes.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        AssignLocalRotation(glm::normalize(localRotation_ * q));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is rotated but not scaled, so its length is the world distance moved.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    // Scale, then rotate, then move: the same order as the matrix in localToWorldMatrix.
    const glm::vec3 p = localPosition_ + localRotation_ * (localScale_ * localPoint);
    return parent_ ? parent_->TransformPoint(p) : p;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    // Undoes TransformPoint from the root inward, so the parents' steps come off before this
    // one's. The division below needs a non-zero scale on each axis.
    const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    const glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    return unrotated / localScale_;
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (!(cached_ & CACHED_MATRIX)) {
        const glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
        // The parent's call fills its own matrix cache first, as the caching rule requires.
        // Callers get a reference to the member, so a later recompute shows through it.
        worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * m : m;
        cached_ |= CACHED_MATRIX;
    }
    return worldMatrix_;
}

void Transform::MarkAsLayoutNode() {
    if (layoutNode_) return;
    layoutNode_ = true;
    LayoutChanged();
}

void Transform::LayoutChanged() const { gameObject().scene().MarkLayoutChanged(); }

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Keeps the order of the remaining siblings. The scene is not told here; SetParent does that
    // once the new link is in place.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Invalidate();
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    assert(newParent != this && !(newParent && newParent->IsChildOf(*this)) && "a transform cannot parent its own ancestor");
    // The world pose must be read before the links change, as it depends on the old parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    Invalidate();
    if (keepWorld) {
        // Each setter works against the new parent. World position does not depend on this
        // transform's own rotation or scale, so the later calls leave it in place.
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        SetLocalScale(worldScale / parentScale);
    }
    gameObject().scene().OnParentChanged(gameObject());
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject().scene().RootIndexOf(gameObject());
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (layoutNode_) LayoutChanged();
    if (!parent_) {
        gameObject().scene().SetRootIndex(gameObject(), index);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts the siblings without this one. Moving A to 1 in A, B, C leaves B, C and
    // gives B, A, C; an index of 9 is clamped to 2.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + at, this);
}

void Transform::SetAsLastSibling() {
    // The child count is one past the last slot once this child is taken out, and the clamp brings
    // it back: with four children, 4 becomes 3.
    SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 1 << 30);
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject().name == name) return child;
        // A child's whole subtree comes before its next sibling, so a deep match under the first
        // child wins over a direct second child.
        if (Transform* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(const glm::quat& qIn) {
    // R = Ry(yaw) * Rx(pitch) * Rz(roll); read the angles back from the matrix entries.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // glm is column-major: m[col][row].
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    // Beyond about 89.7 degrees of pitch the entries used for yaw and roll shrink toward zero.
    // Pitch 90, yaw 30, roll 10 then reads back as 90, 20, 0, which is the same rotation.
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold roll into yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    auto wrap = [](float radians) {
        float d = glm::degrees(radians);
        d = std::fmod(d, 360.0f);
        if (d < 0.0f) d += 360.0f;
        // Adding 360 to a tiny negative angle can round to exactly 360, so values this close
        // become 0 and the result stays below 360.
        if (d >= 360.0f - 1e-4f) d = 0.0f;
        return d;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

}  // namespace engine
