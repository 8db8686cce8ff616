/*
 * Turns theme JSON into ColorTheme records and unpacks those into the parallel lists that
 * ColorsManager paints from. Load reads the file and passes it to Parse, which gathers problems in
 * a ContentReader and returns content only when there are none. ApplyTo then relies on Parse
 * having filled every environment colour. Parse and ApplyTo both walk
 * ColorsManager::MainColorLists, so that table decides which environment members a theme must have
 * and which lists are filled.
 */
#include "game/playfield/ColorThemeContent.hpp"

#include <algorithm>
#include <set>

#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"
#include "game/playfield/ColorsManager.hpp"
#include "game/playfield/ContentJson.hpp"

namespace huck {

using nlohmann::json;

namespace {

constexpr int MAX_DISK_STRIPES = 12;

}  // namespace

// Reading goes on after a problem, so one run reports the faults of all themes; if the reader
// holds any error at the end, everything read is dropped. `errors` is appended to, so messages
// already in it stay.
std::optional<ColorThemeContent> ColorThemeContent::Parse(const json& j, const std::string& source,
                                                          std::vector<std::string>& errors) {
    ContentReader r("colour themes (" + source + ")");
    ColorThemeContent content;
    const json* list = nullptr;
    if (!j.is_object()) {
        r.Error("", "a JSON object is expected");
    } else if (r.Array(j, "themes", "", list, true)) {
        if (list->empty()) r.Error("themes", "at least one theme is expected");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string path = "themes[" + std::to_string(i) + "]";
            const json& t = (*list)[i];
            if (!t.is_object()) {
                r.Error(path, "an object is expected");
                continue;
            }
            ColorTheme theme;
            // The fixed member names; the environment's are added below as they are read, so the
            // last pass over the keys can report a misspelt member.
            std::set<std::string> known = {"name",     "disk1",    "disk2",  "disk2Texture",
                                           "stickman", "opponent", "skyTop", "skyBottom"};
            r.String(t, "name", path, theme.name, true);
            r.Color(t, "disk1", path, theme.disk1, true);
            r.Color(t, "disk2", path, theme.disk2, true);
            const json* texture = nullptr;
            if (r.Object(t, "disk2Texture", path, texture, true)) {
                const std::string texturePath = path + ".disk2Texture";
                // Read as a float so that a fraction can be noticed: 2.5 cast to int gives 2,
                // which differs from 2.5 and is refused, while 3 and 3.0 both pass.
                float stripes = static_cast<float>(theme.disk2Stripes);
                if (r.Float(*texture, "stripes", texturePath, stripes, true)) {
                    // Range first: only a number inside it may become an integer.
                    if (stripes >= 1.0f && stripes <= static_cast<float>(MAX_DISK_STRIPES) &&
                        stripes == static_cast<float>(static_cast<int>(stripes)))
                        theme.disk2Stripes = static_cast<int>(stripes);
                    else
                        r.Error(texturePath + ".stripes",
                                "a whole number from 1 to " + std::to_string(MAX_DISK_STRIPES) + " is expected");
                }
                r.Color(*texture, "stripe", texturePath, theme.disk2Stripe, true);
                r.Color(*texture, "ground", texturePath, theme.disk2Ground, true);
            }
            for (const ColorsManager::PaintedList& painted : ColorsManager::MainColorLists()) {
                glm::vec4 c(1.0f);
                // A missing or bad colour is an error, so content that Parse returns has an entry
                // for every listed material.
                if (r.Color(t, painted.materialName, path, c, true))
                    theme.environment[painted.materialName] = c;
                known.insert(painted.materialName);
            }
            r.Color(t, "stickman", path, theme.stickman, true);
            r.Color(t, "opponent", path, theme.opponent, true);
            r.Color(t, "skyTop", path, theme.skyTop, true);
            r.Color(t, "skyBottom", path, theme.skyBottom, true);
            for (auto it = t.begin(); it != t.end(); ++it)
                if (!known.count(it.key())) r.Error(path + "." + it.key(), "is not a member of a theme");
            content.themes.push_back(std::move(theme));
        }
    }
    if (!r.ok()) {
        errors.insert(errors.end(), r.errors().begin(), r.errors().end());
        return std::nullopt;
    }
    return content;
}

std::optional<ColorThemeContent> ColorThemeContent::Load(const std::string& assetsDirectory,
                                                         std::vector<std::string>& errors) {
    // FILE serves twice: joined to the folder it opens the file, and alone it names the source in
    // Parse's messages.
    return LoadJsonFile<ColorThemeContent>(assetsDirectory + "/" + FILE, FILE, Parse, errors);
}

void ColorThemeContent::ApplyTo(ColorsManager& m) const {
    // Emptying every list first makes a second call replace the themes instead of adding to them,
    // and keeps index i on the same theme in all lists.
    m.disk1Colors.clear();
    m.disk2Colors.clear();
    m.disk2Texture.clear();
    m.stickmanColors.clear();
    m.opponentColors.clear();
    m.skyBoxes.clear();
    for (const ColorsManager::PaintedList& painted : ColorsManager::MainColorLists())
        (m.*painted.colors).clear();
    for (const ColorTheme& theme : themes) {
        m.disk1Colors.push_back(theme.disk1);
        m.disk2Colors.push_back(theme.disk2);
        m.disk2Texture.push_back(
            engine::Texture::Stripes(theme.disk2Stripes, theme.disk2Stripe, theme.disk2Ground));
        // at() throws on a missing name, so content not made by Parse must also hold a colour for
        // every listed material.
        for (const ColorsManager::PaintedList& painted : ColorsManager::MainColorLists())
            (m.*painted.colors).push_back(theme.environment.at(painted.materialName));
        m.stickmanColors.push_back(theme.stickman);
        m.opponentColors.push_back(theme.opponent);
        m.skyBoxes.push_back(engine::SkyMaterial::Create(theme.skyTop, theme.skyBottom));
    }
}

}  // namespace huck
