#pragma once
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/ClothingState.hpp"
#include "game/storage/SecureData.hpp"

namespace huck {

// The player's saved progress, stored under USER_DATA_KEY. The two outfits are held here but stored
// in files of their own, so they are not among the stored members.
struct UserData : SecureData {
    static constexpr const char* USER_DATA_KEY = "USER_DATA";
    // Upper bound of every counter and index of the record, far above any real career and far
    // enough below INT_MAX that the game's arithmetic on them never overflows.
    static constexpr int MAX_COUNT = 1'000'000'000;

    // `value` + `by`, held at MAX_COUNT.
    static constexpr int Raised(int value, int by = 1) {
        const long long sum = static_cast<long long>(value) + by;
        return sum >= MAX_COUNT ? MAX_COUNT : static_cast<int>(std::max<long long>(sum, INT_MIN));
    }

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
    std::shared_ptr<ClothingState> clothingState;
    std::shared_ptr<ClothingState> opponentClothingState;

    // Members a stored record of an older version did not have yet (the loader keeps the defaults
    // for them); every other member must be in the file.
    bool MayLack(std::string_view member) const {
        if (member == "sectionUnlockProgress") return dataVersion < 3;
        static constexpr std::string_view SINCE_VERSION_2[] = {
            "gameNumber",       "tournamentNumber",         "money",          "colorIndex",
            "currentLeaguePos", "currentLeagueIndex",       "playerTeamName", "opponentTeamName",
            "playerScore",      "currentChampionshipIndex", "opponentScore"};
        return dataVersion < 2 && std::find(std::begin(SINCE_VERSION_2), std::end(SINCE_VERSION_2), member) !=
                                      std::end(SINCE_VERSION_2);
    }

    template <class V>
    void Fields(V& v) {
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
