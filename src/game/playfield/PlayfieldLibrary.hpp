#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Template.hpp"
#include "game/playfield/EnvironmentContent.hpp"
#include "game/playfield/FigureBuilder.hpp"
#include "game/playfield/LevelContent.hpp"
#include "game/playfield/PlayfieldMaterials.hpp"

namespace huck {

class GameData;

// The playfield's content, loaded and checked from the assets folder, as the templates the game
// instantiates: the easy and ordinary level templates (in play order), the environment, the
// fireworks, and the one stick figure template for both sides; and the shared materials they paint
// with, which the colour themes and outfit colours repaint.
//
//   assets/levels/levels.json        which level files are easy and which ordinary
//   assets/levels/<name>.json        one level template each
//   assets/levels/environment.json   the stadium
//   assets/figures/stickman.json     the figure; it names its animation file in the same folder
struct PlayfieldLibrary {
    std::shared_ptr<PlayfieldMaterials> materials;
    std::shared_ptr<const FigureKit> figures;
    std::vector<std::shared_ptr<const LevelContent>> easyLevels, levels;
    std::shared_ptr<const EnvironmentContent> environmentContent;

    std::vector<engine::Template> easyLevelPrefabs;
    std::vector<engine::Template> levelPrefabs;
    engine::Template levelEnvironment;
    engine::Template fireWorks;
    engine::Template stickman;  // the teammate's build of the figure
    engine::Template opponent;  // the opponent's build of the same figure

    // Loads every file; on any problem returns nothing and appends one message per problem, each
    // naming the file (and the template) and the member that is wrong.
    static std::optional<PlayfieldLibrary> Load(const std::string& assetsDirectory, int zonesPerLevel,
                                                std::vector<std::string>& errors);

    // Hands the templates to the data hub: the two level lists, the environment and the fireworks.
    void Apply(GameData& gameData) const;
};

}  // namespace huck
