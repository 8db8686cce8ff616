#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AnimatorController;
}

namespace huck {

// The trigger names a figure sends to its animator.
struct FigureKeys {
    std::string runKey, hammerThrowKey, victoryThrowKey, idleKey, throwKey, throwKeySlow, catchKey, aimKey;
    std::string dive_l, dive_r, sideStepRight, sideStepLeft;
    std::vector<std::string> victoryKeys, sadKeys;
};

// The stick figure template shared by both teams: its triggers, body sizes and look.
struct FigureContent {
    std::string name;
    FigureKeys keys;
    std::string animationsFile;  // relative to the figure file's folder
    std::string controller;      // controller name in that file
    float colliderRadius = 0.42f;
    float colliderHeight = 2.3f;
    float riskZoneRadius = 1.6f;
    float riskZoneHeight = 1.3f;  // centre of the risk zone above the feet
    float mass = 70.0f;
    glm::vec4 playerBodyColor{0.16f, 0.45f, 0.95f, 1.0f};
    glm::vec4 opponentBodyColor{0.93f, 0.22f, 0.2f, 1.0f};
    glm::vec4 garmentColor{1.0f};
};

// Reads a figure template; nothing and messages naming `source` when it is not sound (an empty
// victoryKeys or sadKeys is refused: a celebration or a mourning draws one of them).
std::optional<FigureContent> ParseFigureContent(const nlohmann::json& json, const std::string& source,
                                                std::vector<std::string>& errors);

// Checks the figure's triggers against its controller, and that the clips the game waits for call
// back: the throws release the disc, the catch ends, the dives end and the victory toss lets go.
void CheckFigureAnimations(const FigureContent& figure, const engine::AnimatorController& controller,
                           const std::string& source, std::vector<std::string>& errors);

}  // namespace huck
