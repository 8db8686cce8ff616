/*
 * Computes camera offsets, poses and blends from plain numbers, keeping no state between calls.
 */
#include "game/camera/CameraFraming.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace huck {

float CameraFraming::Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

glm::vec3 CameraFraming::SidewaysCorrection(float x, float maxOffset, float fullAtAbsX) {
    const float sign = x >= 0.0f ? 1.0f : -1.0f;
    // A zero reach means "full correction anywhere off the line".
    const float t = fullAtAbsX > 0.0f ? Clamp01(std::abs(x) / fullAtAbsX) : (x == 0.0f ? 0.0f : 1.0f);
    // With x 4.5, maxOffset 2.5 and fullAtAbsX 9, t is 0.5 and the result is -1.25, opposite in
    // sign to x.
    return {glm::mix(0.0f, -maxOffset * sign, t), 0.0f, 0.0f};
}

glm::vec3 CameraFraming::AimPoint(const glm::vec3& current, float nextX, float middleX) {
    // For x values of 3, 6 and 3 this gives 2, half their mean of 4.
    return {(current.x + nextX + middleX) / 6.0f, current.y, current.z};
}

FinishSide CameraFraming::ChooseFinishSide(float currentX, float nextX, float middleX) {
    if (currentX > middleX && currentX > nextX) return FinishSide::Left;
    // Equal current and middle x can still give Right, but not Left.
    if (currentX <= middleX && currentX < nextX) return FinishSide::Right;
    return FinishSide::Middle;
}

PreThrowPose CameraFraming::PreThrow(float k, float followFov, float preThrowFov, const glm::vec3& followPos,
                                     const glm::vec3& followRot, const glm::vec3& preThrowPos,
                                     const glm::vec3& preThrowRot) {
    const float t = Clamp01(k);
    return {glm::mix(followFov, preThrowFov, t), glm::mix(followPos, preThrowPos, t),
            glm::mix(followRot, preThrowRot, t)};
}

glm::quat CameraFraming::Nlerp(const glm::quat& from, const glm::quat& to, float t) {
    t = Clamp01(t);
    // Since q and -q are the same rotation, the flip picks the shorter way and, for unit
    // quaternions, keeps the blend from shrinking to zero before it is normalised.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + target * t);
}

}  // namespace huck
