#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace huck {

// Which finish-throw preset frames a throw: the curve and the receiver both toward smaller x
// (Left), both toward greater x (Right), or anything else (Middle).
enum class FinishSide { Left, Right, Middle };

// Where a pre-throw takes the camera: the lens's FOV and the pose relative to the thrower.
struct PreThrowPose {
    float fov = 0.0f;
    glm::vec3 offset{0.0f};
    glm::vec3 angles{0.0f};  // Euler degrees
};

// The camera's framing rules as plain functions of positions and tuning values, so the rules can
// be read and checked apart from the routines that apply them.
class CameraFraming {
public:
    static float Clamp01(float t);

    // Sideways correction toward the centre line (x = 0) for something at world x: nothing on the
    // line, growing linearly with |x| to the full `maxOffset` at |x| >= `fullAtAbsX`.
    static glm::vec3 SidewaysCorrection(float x, float maxOffset, float fullAtAbsX);

    // The point the aim framing looks from: half the mean of the thrower's, the receiver's and the
    // aim curve's middle x (pulled toward the centre line), at the thrower's height and depth.
    static glm::vec3 AimPoint(const glm::vec3& current, float nextX, float middleX);

    static FinishSide ChooseFinishSide(float currentX, float nextX, float middleX);

    // The pre-throw target for throw-length factor k (clamped to [0, 1] here; k itself is kept
    // unclamped by the caller): FOV, offset and angles interpolated from the follow pose toward the
    // pre-throw pose.
    static PreThrowPose PreThrow(float k, float followFov, float preThrowFov, const glm::vec3& followPos,
                                 const glm::vec3& followRot, const glm::vec3& preThrowPos,
                                 const glm::vec3& preThrowRot);

    // Normalised linear interpolation along the shorter arc, factor clamped to [0, 1].
    static glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float t);
};

}  // namespace huck
