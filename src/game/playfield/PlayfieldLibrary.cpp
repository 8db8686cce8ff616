/*
 * Reads the playfield's JSON files into checked content, then turns that content into shared
 * materials and object templates. Load works in two phases: it first reads all it can and gathers
 * errors, and it builds materials and templates only if nothing failed. Apply later copies part of
 * the result into GameData.
 */
#include "game/playfield/PlayfieldLibrary.hpp"

#include "engine/anim/AnimationLibrary.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/ContentJson.hpp"
#include "game/playfield/EnvironmentBuilder.hpp"
#include "game/playfield/LevelBuilder.hpp"

namespace huck {

namespace {

// Gives the part before the last slash: "assets/figures/stickman.json" gives "assets/figures", and
// a bare file name gives ".".
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

std::optional<PlayfieldLibrary> PlayfieldLibrary::Load(const std::string& assets, int zonesPerLevel,
                                                       std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so failure is judged by growth from this count,
    // not by the list being empty.
    const std::size_t before = errors.size();
    PlayfieldLibrary lib;

    const std::string levelsDir = assets + "/levels";
    auto list = LoadJsonFile<LevelListContent>(levelsDir + "/levels.json", "levels/levels.json",
                                               ParseLevelList, errors);
    auto environment = LoadJsonFile<EnvironmentContent>(
        levelsDir + "/environment.json", "levels/environment.json", ParseEnvironmentContent, errors);
    const std::string figurePath = assets + "/figures/stickman.json";
    auto figure =
        LoadJsonFile<FigureContent>(figurePath, "figures/stickman.json", ParseFigureContent, errors);

    // Stays null if the figure, its animation file or the named controller fails, and the check
    // before building relies on that. A figure that failed to load skips this block, so it adds no
    // follow-up messages here.
    std::shared_ptr<const engine::AnimatorController> controller;
    if (figure) {
        engine::AnimationLibrary animations;
        std::string error;
        const std::string animationsPath = FolderOf(figurePath) + "/" + figure->animationsFile;
        if (!animations.LoadFile(animationsPath, error)) {
            errors.push_back(error);
        } else if (!(controller = animations.FindController(figure->controller))) {
            errors.push_back("figure template '" + figure->name + "' (figures/stickman.json): controller: '" +
                             figure->controller + "' is not in " + figure->animationsFile);
        } else {
            // Needs both the figure and its controller, so it runs only once the lookup above has
            // succeeded.
            CheckFigureAnimations(*figure, *controller, "figures/stickman.json", errors);
        }
    }
    // Appends levels in the order of the file list, which becomes the template order. A bad file
    // does not end the loop, so the files after it are still read and their errors reported too.
    auto loadLevels = [&](const std::vector<std::string>& files,
                          std::vector<std::shared_ptr<const LevelContent>>& out) {
        for (const std::string& file : files) {
            auto parse = [&](const nlohmann::json& j, const std::string& name,
                             std::vector<std::string>& errs) {
                return ParseLevelContent(j, name, zonesPerLevel, errs);
            };
            if (auto level =
                    LoadJsonFile<LevelContent>(levelsDir + "/" + file, "levels/" + file, parse, errors))
                out.push_back(std::make_shared<const LevelContent>(std::move(*level)));
        }
    };
    if (list) {
        loadLevels(list->easyLevelPrefabs, lib.easyLevels);
        loadLevels(list->levelPrefabs, lib.levels);
    }
    // No template is built from partial content: one new message from any file, a single level
    // included, rejects the whole library.
    if (errors.size() != before || !environment || !figure || !controller || !list) return std::nullopt;

    // Made first because the figure kit and the environment template both take this same pointer,
    // so a repainted material shows wherever it is used. It also reads the environment content
    // before that is moved away below.
    lib.materials = PlayfieldMaterials::Create(*environment, *figure);
    lib.figures = std::make_shared<const FigureKit>(FigureKit{*figure, controller, lib.materials});
    lib.environmentContent = std::make_shared<const EnvironmentContent>(std::move(*environment));
    for (const auto& level : lib.easyLevels)
        lib.easyLevelPrefabs.push_back(MakeLevelTemplate(level, lib.figures));
    for (const auto& level : lib.levels) lib.levelPrefabs.push_back(MakeLevelTemplate(level, lib.figures));
    lib.levelEnvironment = MakeEnvironmentTemplate(lib.environmentContent, lib.materials);
    lib.fireWorks = MakeFireworksTemplate();
    lib.stickman = MakeStickmanTemplate(lib.figures, false);
    lib.opponent = MakeStickmanTemplate(lib.figures, true);
    return lib;
}

void PlayfieldLibrary::Apply(GameData& gameData) const {
    gameData.easyLevelPrefabs = easyLevelPrefabs;
    gameData.levelPrefabs = levelPrefabs;
    gameData.LevelEnvironment = levelEnvironment;
    gameData.fireWorksPrefab = fireWorks;
}

}  // namespace huck
