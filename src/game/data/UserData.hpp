/*
 * Holds the player's progress in memory, with the values of a first start, and lists its stored
 * members for a visitor. Fields hands over each member by reference under a fixed name, so one
 * list can serve both reading and writing.
 */
#pragma once
#include <memory>
#include <string>

#include "game/data/ClothingState.hpp"
#include "game/storage/SecureData.hpp"

namespace huck {

// The player's saved progress, stored under USER_DATA_KEY. The two outfits are held here but stored
// in files of their own, so they are not among the stored members.
struct UserData : SecureData {
    static constexpr const char* USER_DATA_KEY = "USER_DATA";

    int level = 1;
    int gameNumber = 1;
    int tournamentNumber = 1;
    int zone = 1;
    int bestScore = 0;
    int attempt = 0;
    int money = 0;
    bool sound = true;
    bool vibration = true;
    int colorIndex = 0;
    int currentLeaguePos = 0;
    int currentLeagueIndex = 0;
    int currentChampionshipIndex = 0;
    std::string playerTeamName = "MY TEAM";
    std::string opponentTeamName = "OPPONENT";
    int playerScore = 0;
    int opponentScore = 0;
    float sectionUnlockProgress = 0.0f;
    // Null until someone assigns it, and copying a UserData shares the outfit instead of
    // duplicating it.
    std::shared_ptr<ClothingState> clothingState;
    std::shared_ptr<ClothingState> opponentClothingState;

    // The quoted names are the stored ones, so changing one cuts that member off from existing
    // saves. A new member needs a line here to be stored.
    template <class V>
    void Fields(V& v) {
        // Keeps the base record's own members in the same visit.
        SecureData::Fields(v);
        v("level", level);
        v("gameNumber", gameNumber);
        v("tournamentNumber", tournamentNumber);
        v("zone", zone);
        v("bestScore", bestScore);
        v("attempt", attempt);
        v("money", money);
        v("sound", sound);
        v("vibration", vibration);
        v("colorIndex", colorIndex);
        v("currentLeaguePos", currentLeaguePos);
        v("currentLeagueIndex", currentLeagueIndex);
        v("currentChampionshipIndex", currentChampionshipIndex);
        v("playerTeamName", playerTeamName);
        v("opponentTeamName", opponentTeamName);
        v("playerScore", playerScore);
        v("opponentScore", opponentScore);
        v("sectionUnlockProgress", sectionUnlockProgress);
    }
};

}  // namespace huck
