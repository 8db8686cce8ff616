#pragma once
#include <cstdint>
#include <glm/vec4.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace huck {

// The stadium placed with every level: the field and its markings, the ground, the fence, the
// stands with their seats, stairs, platforms and fans, and the stage behind the finish.
struct EnvironmentContent {
    std::string name;
    // Field, in world units; the throwers face +z.
    float fieldHalfWidth = 14.0f;
    float fieldStartZ = -22.0f;
    float fieldEndZ = 98.0f;
    float startZoneEndZ = -5.0f;     // the start area runs from fieldStartZ to here
    float finishZoneStartZ = 76.0f;  // the finish area runs from here to fieldEndZ
    float stripeLength = 6.0f;       // mowing stripes across the field
    // Stands along both sidelines and behind the finish.
    float standGap = 4.0f;  // from the sideline to the fence; the stands start behind it
    int standRows = 7;
    float rowDepth = 1.5f;
    float rowRise = 0.8f;
    float seatSpacing = 1.25f;
    int aisleEvery = 10;   // seats between two stairways
    float fanFill = 0.5f;  // share of seats with a fan, 0 to 1
    std::uint32_t seed = 7;  // which seats are taken
    // Starting colours of the shared materials, by material name (the colour themes repaint them).
    std::map<std::string, glm::vec4> colors;
};

// The shared materials the environment paints with; the names the colour themes repaint.
inline const std::vector<std::string>& EnvironmentMaterialNames() {
    static const std::vector<std::string> names = {"fanat", "field", "ground", "platform", "sit1", "sit2",
                                                   "stage", "stairs", "startFinish", "stripes", "zabor"};
    return names;
}

std::optional<EnvironmentContent> ParseEnvironmentContent(const nlohmann::json& json, const std::string& source,
                                                          std::vector<std::string>& errors);

}  // namespace huck
