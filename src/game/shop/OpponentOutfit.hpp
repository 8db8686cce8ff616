#pragma once

namespace engine {
class Random;
}

namespace huck {

class GameData;

// Recolours and re-dresses the opponent team between matches, so that it never looks like the
// player's and grows richer as the player moves up the leagues. The round controller calls these at
// each level set-up and when a match ends.
class OpponentOutfit {
public:
    // At level set-up: a new body colour only when it equals the player's.
    static void CheckShouldUpdateOpponentColor(GameData& gameData);
    // At level set-up: a new garment colour only when the T-shirt colour equals the player's.
    static void CheckShouldUpdateOpponentOutfitColor(GameData& gameData);
    // After a match: both colours change, the worn garments are drawn again, the outfits are saved.
    static void UpdateOpponentsOutfit(GameData& gameData);

    // A new opponent body colour: differs from the previous one and from the player's.
    static void UpdateOpponentColor(GameData& gameData);
    // A new colour for all five opponent garments: differs from the previous one and from the
    // player's T-shirt colour.
    static void UpdateOpponentOutfitColor(GameData& gameData);
    // Which garments the opponent wears: all in the world cup; otherwise, by league, the sections
    // the player has opened and, once its progress reaches 0.6, the one being opened.
    static void UpdateOpponentOutfit(GameData& gameData);

    // The colour walk: from `start`, steps of one random length from 1 to 3 through `count` colours
    // (wrapping to 0), ending on the first colour that is neither `start` nor `avoid`. With fewer
    // than three colours there is none such, and `start` comes back (logged).
    static int NextColor(int start, int avoid, int count, engine::Random& random);

    static constexpr float WEAR_OPENED_SECTION_CHANCE = 0.97f;
    static constexpr float WEAR_OPENING_SECTION_PROGRESS = 0.6f;
};

}  // namespace huck
