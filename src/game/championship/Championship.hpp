#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "game/championship/League.hpp"

namespace huck {

// A country flag drawn from coloured stripes of equal width (the UI paints one image per stripe).
struct ChampionshipFlagPicture {
    std::vector<glm::vec4> stripes{glm::vec4(1.0f)};
    bool verticalStripes = false;  // side by side (true) or stacked top to bottom (false)
};

// A designer-made championship: its leagues, played in order, and the opponent teams met in it.
// Shared by reference; the game never changes it.
class Championship {
public:
    Championship();

    bool IsWorldCap = false;
    std::string ChampionshipName = "USA";
    ChampionshipFlagPicture ChampionshipFlag;
    glm::vec4 ChampionshipNameColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<League> Leagues;
    std::vector<std::string> OpponentTeamsNames;

    // Index of the last league.
    int FinalLeague() const { return static_cast<int>(Leagues.size()) - 1; }

    // The opponent names a new record gets.
    static const std::vector<std::string>& DefaultOpponentTeamsNames();
};

}  // namespace huck
