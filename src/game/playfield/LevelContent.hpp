#pragma once
#include <glm/vec3.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace huck {

// A position and an orientation (Euler degrees: pitch, yaw, roll) as content gives them.
struct ContentPlacement {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
};

struct OpponentContent {
    ContentPlacement placement{{0.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 0.0f}};  // faces the thrower by default
    bool isRunner = false;
    bool isSideStepRight = false;
    bool isSideStepLeft = false;
    bool active = true;  // an inactive figure stays out of its zone's opponents
};

enum class ObstacleShape { Box, Cylinder, Cone };

// A field obstacle tagged "Obstackle": the disc fails the round when it hits one.
struct ObstacleContent {
    ObstacleShape shape = ObstacleShape::Box;
    ContentPlacement placement;
    glm::vec3 size{1.0f};  // full extents; a cylinder or cone uses x as diameter and y as height
};

// One zone template: the teammate and the opponents defending the lane in front of him, in the
// zone's local coordinates (the zone is placed unrotated at its spawn point).
struct ZoneContent {
    std::string name;
    ContentPlacement stickman;
    std::vector<OpponentContent> opponents;
    std::vector<ObstacleContent> obstacles;
};

struct LevelContent {
    std::string name;
    std::map<std::string, ZoneContent> zones;    // zone templates by name
    std::vector<ContentPlacement> zonesSpawnPoints;
    std::vector<std::string> zonesToSpawn;       // entry i names the zone template placed at spawn point i
    ContentPlacement fireworksSpawnPointsParent;
    std::vector<ContentPlacement> fireworksSpawnPoints;  // direct children of the parent
};

// Reads one level template and checks it. `expectedZones` is the zone count every template must
// hold (GameData.finalIndex + 1). On failure returns nothing and appends messages naming `source`.
std::optional<LevelContent> ParseLevelContent(const nlohmann::json& json, const std::string& source,
                                              int expectedZones, std::vector<std::string>& errors);

// The template lists of the game: which level files are easy and which ordinary, in play order.
struct LevelListContent {
    std::vector<std::string> easyLevelPrefabs;
    std::vector<std::string> levelPrefabs;
};

std::optional<LevelListContent> ParseLevelList(const nlohmann::json& json, const std::string& source,
                                               std::vector<std::string>& errors);

}  // namespace huck
