#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace huck {

// Stage label colours used by the default league (the game's yellow and red).
inline constexpr glm::vec4 LEAGUE_YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr glm::vec4 LEAGUE_RED{1.0f, 0.0f, 0.0f, 1.0f};

// A designer-made league: four games played in order, with the labels the league progress bar and
// the match announcement show for each game and the money paid for winning it. Shared by
// reference; the game never changes it.
class League {
public:
    std::string LeagueName = "AMATEUR LEAGUE";
    glm::vec4 LeagueNameColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::string> GameNamePB{"1/8", "1/4", "1/2", "FINAL"};
    std::vector<glm::vec4> GameNameColorPB{LEAGUE_YELLOW, LEAGUE_YELLOW, LEAGUE_YELLOW, LEAGUE_RED};
    std::vector<std::string> GameNamePreview{"1/8", "QUARTERFINAL", "SEMIFINAL", "FINAL"};
    std::vector<glm::vec4> GameNameColorPreview{LEAGUE_YELLOW, LEAGUE_YELLOW, LEAGUE_YELLOW, LEAGUE_RED};
    std::vector<int> MoneyForAGame{25, 50, 75, 100};

    // League position of the final game.
    int FinalLeaguePos() const { return static_cast<int>(GameNamePreview.size()) - 1; }
};

}  // namespace huck
