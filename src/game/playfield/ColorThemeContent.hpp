#pragma once
#include <glm/vec4.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace huck {

class ColorsManager;

// One environment colour theme as designed: the disc's two colours and the stripe texture of its
// second material, the main colour of every environment material (by the names the environment
// paints with), the figures' colours (kept for the record, not painted) and the sky's gradient.
struct ColorTheme {
    std::string name;
    glm::vec4 disk1{1.0f};
    glm::vec4 disk2{1.0f};
    int disk2Stripes = 3;
    glm::vec4 disk2Stripe{1.0f};
    glm::vec4 disk2Ground{1.0f};
    std::map<std::string, glm::vec4> environment;  // by material name
    glm::vec4 stickman{1.0f};
    glm::vec4 opponent{1.0f};
    glm::vec4 skyTop{1.0f};
    glm::vec4 skyBottom{1.0f};
};

// The themes of assets/themes/themes.json, in cycle order:
//   { "themes": [ { "name": "...", "disk1": [r,g,b,a], "disk2": [...],
//                   "disk2Texture": { "stripes": 3, "stripe": [...], "ground": [...] },
//                   "fanat": [...], "field": [...], ... one per environment material ...,
//                   "stickman": [...], "opponent": [...], "skyTop": [...], "skyBottom": [...] }, ... ] }
struct ColorThemeContent {
    static constexpr const char* FILE = "themes/themes.json";  // under the assets folder

    std::vector<ColorTheme> themes;

    // Nothing, and one message per problem naming the file, the member and what is wrong, when the
    // content is not sound (no themes, a missing or bad colour, an unknown member).
    static std::optional<ColorThemeContent> Parse(const nlohmann::json& json, const std::string& source,
                                                  std::vector<std::string>& errors);
    static std::optional<ColorThemeContent> Load(const std::string& assetsDirectory,
                                                 std::vector<std::string>& errors);

    // Fills the manager's parallel lists, one entry per theme; its materials are left as they are.
    void ApplyTo(ColorsManager& manager) const;
};

}  // namespace huck
