// The debug cheats file on any text: it is either taken, and then every value it sets on the cheat
// manager lies within the member's range, or refused with a message naming the file; it never
// crashes, hangs or throws anything else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/core/CheatFile.hpp"
#include "game/core/CheatManager.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    huck::CheatManager cheats;
    try {
        huck::CheatFile::Parse(text, "fuzz.json").ApplyTo(cheats);
    } catch (const huck::CheatFileError& e) {
        if (std::string_view(e.what()).rfind("fuzz.json: ", 0) != 0) std::abort();
        return 0;
    }
    for (const int value : {cheats.playerScore, cheats.opponentScore})
        if (value < 0 || value > 99) std::abort();
    for (const int value : {cheats.championship, cheats.league, cheats.leaguePos, cheats.money,
                            cheats.playerBodyColorIndex, cheats.playerCapColorIndex, cheats.opponentBodyColorIndex,
                            cheats.opponentCapColorIndex})
        if (value < 0) std::abort();
    if (cheats.level < 1) std::abort();
    return 0;
}
