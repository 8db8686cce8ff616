#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/championship/Championship.hpp"

namespace huck {

// A championship file that cannot be used: the message names the file, the member and the fault.
class ChampionshipContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the championship list from content data.
//
// The list file holds {"championships": ["usa.json", ...]}: the championship files, in play order,
// relative to the list file's folder. Each championship file is one object whose members are the
// `Championship` fields; its "Leagues" member is an array of objects whose members are the `League`
// fields. Members left out keep the record defaults; unknown members are faults (they are typos).
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with components from 0 to 1.
class ChampionshipContent {
public:
    // `gamesPerLeague` is the number of games of every league (the length of the points table):
    // every per-game list of a league must have exactly that many entries.
    static std::vector<Championship> LoadList(const std::filesystem::path& listFile, int gamesPerLeague);
    static Championship LoadFile(const std::filesystem::path& file, int gamesPerLeague);
    // `source` names the text in messages (usually the file path).
    static Championship Parse(const nlohmann::ordered_json& doc, const std::string& source,
                              int gamesPerLeague);

    // The list the game ships with, in the content folder `assets`.
    static std::filesystem::path DefaultListFile(const std::filesystem::path& assets);
};

}  // namespace huck
