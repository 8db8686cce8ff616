#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/data/ClothingState.hpp"

namespace huck {

class GameData;

// Test aid that forces chosen values into the saved progress before a level is built. The round
// controller calls ProcessCheats on the scene's first frame and at every level build, so the forced
// values are written again before every round. With `cheatsEnabled` off (a build for players, or a
// run without a cheats file) it changes nothing, whatever the other switches say.
//
// The league indices are the saved 0-based values (1 is the second championship, league, position).
// Every value goes through the hub's saved properties, so it is saved at once.
class CheatManager final : public engine::Component {
public:
    bool cheatsEnabled = false;

    bool cheatInLevel = false;
    int level = 1;

    bool cheatInLeague = false;
    int championship = 1;
    int league = 1;
    int leaguePos = 1;

    bool cheatInScore = false;
    int playerScore = 0;
    int opponentScore = 0;

    bool cheatInMoney = false;
    int money = 1000;

    bool cheatInPlayerClothing = false;
    int playerBodyColorIndex = 0;
    bool playerBootsEnabled = false;
    int playerBootsColorIndex = 0;
    bool playerShortsEnabled = false;
    int playerShortsColorIndex = 0;
    bool playerTShirtEnabled = false;
    int playerTShirtColorIndex = 0;
    bool playerGlovesEnabled = false;
    int playerGlovesColorIndex = 0;
    bool playerCapEnabled = false;
    int playerCapColorIndex = 0;
    std::shared_ptr<ClothingState> playerClothingState = std::make_shared<ClothingState>(false);

    bool cheatInOpponentClothing = false;
    int opponentBodyColorIndex = 0;
    bool opponentBootsEnabled = false;
    int opponentBootsColorIndex = 0;
    bool opponentShortsEnabled = false;
    int opponentShortsColorIndex = 0;
    bool opponentTShirtEnabled = false;
    int opponentTShirtColorIndex = 0;
    bool opponentGlovesEnabled = false;
    int opponentGlovesColorIndex = 0;
    bool opponentCapEnabled = false;
    int opponentCapColorIndex = 0;
    std::shared_ptr<ClothingState> opponentClothingState = std::make_shared<ClothingState>(true);

    engine::Ref<GameData> gameData;

    void Awake() override;

    // Level, league, score, player outfit, opponent outfit, money: each only when its switch is on.
    void ProcessCheats();
};

}  // namespace huck
