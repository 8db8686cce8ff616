#pragma once
#include "engine/core/Component.hpp"

namespace engine {
class Transform;
}

namespace huck {

class CameraProfile;

// The gameplay camera with its presets and follow modes.
class GameCamera : public engine::Component {
public:
    CameraProfile* CamProfile = nullptr;         // profile of the disc follow now in use
    CameraProfile* OrdinarCamProfile = nullptr;  // profile of ordinary throws
    // Distance between thrower and receiver at the last pre-throw over the reference distance; 1
    // until the first pre-throw. Not clamped. Read by the disc flight and slow motion.
    float speedModifierCoeff = 1.0f;

    float SpeedModifierCoeff() const { return speedModifierCoeff; }

    // The camera work fills these.
    void ResetCameraToStartPosition(engine::Transform& /*target*/) {}
    void FollowCurrentPlayer() {}
    void AimPosition() {}
    void PreThrowFov() {}
    void GeneralFollowFrisbee() {}
    void DelayedLookAt() {}
    void FollowFrisbeeFinishThrow() {}
    void LevelPassedCam() {}
    void StopMovingCoroutines() {}
};

}  // namespace huck
