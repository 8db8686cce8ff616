#pragma once
#include <glm/vec3.hpp>

namespace huck {

// A designer-made preset of the disc-following camera. Shared by reference; the camera writes
// followFrisbeeLookAtCoeff of the current profile at run time (the look-at blend factor).
struct CameraProfile {
    glm::vec3 cameraFrisbeeFollowPos{0.0f, 8.0f, -13.0f};  // camera offset from the disc
    float maxFrisbeeXOffset = 2.5f;          // largest sideways correction toward the centre line
    float maxFrisbeeXOffsetCharPos = 9.0f;   // disc |x| at which that correction is full
    float cameraFollowSpeed = 65.0f;         // world units per s², before the throw-length factor
    float followFrisbeeLookAtCoeff = 0.4f;   // run-time look-at blend factor
    float followFrisbeeLookAtCoeffMax = 0.4f;
    float lookAtIncrementSpeed = 1.0f;       // kept with the preset; the ramp uses the camera's own rate

    template <class V>
    void Fields(V& v) {
        v("cameraFrisbeeFollowPos", cameraFrisbeeFollowPos);
        v("maxFrisbeeXOffset", maxFrisbeeXOffset);
        v("maxFrisbeeXOffsetCharPos", maxFrisbeeXOffsetCharPos);
        v("cameraFollowSpeed", cameraFollowSpeed);
        v("followFrisbeeLookAtCoeff", followFrisbeeLookAtCoeff);
        v("followFrisbeeLookAtCoeffMax", followFrisbeeLookAtCoeffMax);
        v("lookAtIncrementSpeed", lookAtIncrementSpeed);
    }
};

}  // namespace huck
