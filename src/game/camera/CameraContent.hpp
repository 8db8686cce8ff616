#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/camera/CameraProfile.hpp"

namespace huck {

class GameCamera;

// The scene's camera values as content gives them: the aim framing, the rigid body's damping, the
// presets the camera picks from, and any construction defaults of GameCamera the scene overrides.
//
// Files: <folder>/camera.json names the presets by file under <folder>/profiles/ (without ".json"):
//
//   { "cameraAimPos": [x, y, z], "cameraAimRot": [pitch, yaw, roll], "rigidbodyDrag": 2,
//     "OrdinarCamProfile": "ordinary", "FinalCamProfileLeft": "...", "FinalCamProfileRight": "...",
//     "FinalCamProfileMiddle": "...", "FeverCamProfile": ["...", "...", "..."],
//     "overrides": { "cameraFrisbeeLookAtOffsetGeneral": [x, y, z], "lookAtDelay": 0.5, ... } }
//
// and each preset file holds the members of CameraProfile (missing ones keep their defaults).
struct CameraContent {
    glm::vec3 cameraAimPos{0.0f};
    glm::vec3 cameraAimRot{0.0f};
    float rigidbodyDrag = 2.0f;  // 1/s
    std::shared_ptr<CameraProfile> OrdinarCamProfile;
    std::shared_ptr<CameraProfile> FinalCamProfileLeft;
    std::shared_ptr<CameraProfile> FinalCamProfileRight;
    std::shared_ptr<CameraProfile> FinalCamProfileMiddle;
    std::vector<std::shared_ptr<CameraProfile>> FeverCamProfile;
    std::vector<std::pair<std::string, float>> floatOverrides;
    std::vector<std::pair<std::string, glm::vec3>> vectorOverrides;

    // Sets the camera's scene values: aim pose, presets (shared; the current one is the ordinary
    // preset) and overrides. The damping goes to the rigid body where the camera object is built.
    void ApplyTo(GameCamera& camera) const;
};

// Reads one preset. On failure returns nothing and appends messages naming `source` and the member.
std::optional<CameraProfile> ParseCameraProfile(const nlohmann::json& object, const std::string& source,
                                                std::vector<std::string>& errors);

// Reads camera.json of `folder` and the presets it names; `feverQualities` is the number of fever
// throw qualities that can occur, each needing its own preset. On failure returns nothing and
// appends messages naming the file and the member.
std::optional<CameraContent> LoadCameraContent(const std::string& folder, int feverQualities,
                                               std::vector<std::string>& errors);

}  // namespace huck
