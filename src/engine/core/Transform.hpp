#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {

// Placement of a GameObject: local position, rotation and scale under an optional parent.
// Axes: y up, x right, z forward (forward = rotation * (0, 0, 1)). Euler angles are degrees
// (pitch about x, yaw about y, roll about z), applied roll first, then pitch, then yaw.
//
// The world pose (position, rotation, scale, matrix) is cached and recomputed, the same way as
// without the cache, only after the transform or one of its ancestors has changed.
class Transform final : public Component {
public:
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        Changed();
    }
    void SetLocalRotation(const glm::quat& q) { AssignLocalRotation(glm::normalize(q)); }
    void SetLocalScale(const glm::vec3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        Changed();
    }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& worldPosition);
    void SetRotation(const glm::quat& worldRotation);

    glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
    glm::vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

    // Turns so that forward points at the target and up leans toward worldUp.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0)) {
        LookAt(target.position(), worldUp);
    }
    // Turns by `degrees` about a world axis through a world point (position and rotation both change).
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void Translate(const glm::vec3& delta, bool worldSpace = true);

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;
    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    Transform* parent() const { return parent_; }
    // Reparents; with keepWorld the world placement stays as it was.
    void SetParent(Transform* newParent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Depth-first search of the descendants by object name; null if none.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& other) const;

    // A transform the UI lays out (set by RectTransform): its changes, and changes of its object's
    // activity, components and place in the hierarchy, move the scene's layoutVersion on.
    void MarkAsLayoutNode();
    bool isLayoutNode() const { return layoutNode_; }
    // Moves on when the world pose changes after it was last read: the same version as at a read means
    // the pose read then still holds.
    std::uint32_t poseVersion() const { return poseVersion_; }

    static glm::quat FromEuler(const glm::vec3& degrees);
    // Degrees in [0, 360), as the inverse of FromEuler.
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    friend class Scene;
    friend class GameObject;
    void DetachFromParent();
    void AssignLocalRotation(const glm::quat& q) {
        if (q == localRotation_) return;
        localRotation_ = q;
        Changed();
    }
    void Changed() {
        if (layoutNode_) LayoutChanged();
        Invalidate();
    }
    void LayoutChanged() const;
    // Drops the cached world pose of this transform and its descendants. A transform without any
    // cached value has none below it either (a value is only cached once the parent's is), so the
    // walk stops there.
    void Invalidate() {
        if (cached_ == 0) return;
        cached_ = 0;
        ++poseVersion_;
        for (Transform* child : children_) child->Invalidate();
    }

    enum : std::uint8_t { CACHED_POSITION = 1, CACHED_ROTATION = 2, CACHED_SCALE = 4, CACHED_MATRIX = 8 };

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    bool layoutNode_ = false;
    mutable std::uint8_t cached_ = 0;
    std::uint32_t poseVersion_ = 0;
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable glm::mat4 worldMatrix_{1.0f};
};

}  // namespace engine
