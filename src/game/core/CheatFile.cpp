/*
 * Turns a JSON object of cheats into a checked list of settings and copies them onto a
 * CheatManager. One table, Members, gives each setting its name, its target field and its range,
 * and it drives parsing, error texts and applying alike. Load reads the file and passes it to
 * Parse, which stores pairs of table index and value; ApplyTo writes them out later. Because the
 * checks come before any writing, a rejected file changes no cheat.
 */
#include "game/core/CheatFile.hpp"

#include <limits>

#include "engine/core/Scene.hpp"
#include "engine/device/AtomicFile.hpp"
#include "game/core/CheatManager.hpp"
#include "game/data/ClothingItem.hpp"
#include "game/data/GameData.hpp"
#include "game/data/StrictContentReader.hpp"
#include "game/data/UserData.hpp"

namespace huck {

namespace {

using Reader = StrictContentReader<CheatFileError>;
using C = CheatManager;

// A member of the file: a switch, or a whole number with its allowed range.
struct Member {
    const char* name;
    // Just one of `flag` and `number` is set, and a null `flag` marks a number. They are pointers
    // to members, so the same table works for whichever CheatManager is given to ApplyTo.
    bool C::*flag = nullptr;
    int C::*number = nullptr;
    // Both ends of the range are allowed. Switches leave them at 0, and Parse does not look at
    // them there.
    int min = 0;
    int max = 0;
};

constexpr int MAX_COUNT = UserData::MAX_COUNT;
constexpr int MAX_SCORE = 99;  // well past any game's target; the next round closes a decided game
// Colour indices start at 0, so the highest is one less than the number of items.
constexpr int MAX_COLOR = ClothingItem::UNLOCKED_ITEM_COUNT - 1;

Member Flag(const char* name, bool C::*field) { return {name, field, nullptr, 0, 0}; }
Member Number(const char* name, int C::*field, int min, int max) { return {name, nullptr, field, min, max}; }

// Built on first use and then shared, so the indices stored by Parse still fit when ApplyTo looks
// them up. The cheatsEnabled entry must stay first, because Parse adds it by index 0 when a file
// leaves it out. A new cheat needs only a line here, besides its field in CheatManager.
const std::vector<Member>& Members() {
    // Taken from the stack of a default GameData, so the limit follows that data: 5 entries would
    // allow positions 0 to 4.
    static const int lastLeaguePos = static_cast<int>(GameData{}.DotsStack.size()) - 1;
    static const std::vector<Member> members{
        Flag("cheatsEnabled", &C::cheatsEnabled),
        Flag("cheatInLevel", &C::cheatInLevel),
        Number("level", &C::level, 1, MAX_COUNT),
        Flag("cheatInLeague", &C::cheatInLeague),
        Number("championship", &C::championship, 0, MAX_COUNT),
        Number("league", &C::league, 0, MAX_COUNT),
        Number("leaguePos", &C::leaguePos, 0, lastLeaguePos),
        Flag("cheatInScore", &C::cheatInScore),
        Number("playerScore", &C::playerScore, 0, MAX_SCORE),
        Number("opponentScore", &C::opponentScore, 0, MAX_SCORE),
        Flag("cheatInMoney", &C::cheatInMoney),
        Number("money", &C::money, 0, MAX_COUNT),
        Flag("cheatInPlayerClothing", &C::cheatInPlayerClothing),
        Number("playerBodyColorIndex", &C::playerBodyColorIndex, 0, MAX_COLOR),
        Flag("playerBootsEnabled", &C::playerBootsEnabled),
        Number("playerBootsColorIndex", &C::playerBootsColorIndex, 0, MAX_COLOR),
        Flag("playerShortsEnabled", &C::playerShortsEnabled),
        Number("playerShortsColorIndex", &C::playerShortsColorIndex, 0, MAX_COLOR),
        Flag("playerTShirtEnabled", &C::playerTShirtEnabled),
        Number("playerTShirtColorIndex", &C::playerTShirtColorIndex, 0, MAX_COLOR),
        Flag("playerGlovesEnabled", &C::playerGlovesEnabled),
        Number("playerGlovesColorIndex", &C::playerGlovesColorIndex, 0, MAX_COLOR),
        Flag("playerCapEnabled", &C::playerCapEnabled),
        Number("playerCapColorIndex", &C::playerCapColorIndex, 0, MAX_COLOR),
        Flag("cheatInOpponentClothing", &C::cheatInOpponentClothing),
        Number("opponentBodyColorIndex", &C::opponentBodyColorIndex, 0, MAX_COLOR),
        Flag("opponentBootsEnabled", &C::opponentBootsEnabled),
        Number("opponentBootsColorIndex", &C::opponentBootsColorIndex, 0, MAX_COLOR),
        Flag("opponentShortsEnabled", &C::opponentShortsEnabled),
        Number("opponentShortsColorIndex", &C::opponentShortsColorIndex, 0, MAX_COLOR),
        Flag("opponentTShirtEnabled", &C::opponentTShirtEnabled),
        Number("opponentTShirtColorIndex", &C::opponentTShirtColorIndex, 0, MAX_COLOR),
        Flag("opponentGlovesEnabled", &C::opponentGlovesEnabled),
        Number("opponentGlovesColorIndex", &C::opponentGlovesColorIndex, 0, MAX_COLOR),
        Flag("opponentCapEnabled", &C::opponentCapEnabled),
        Number("opponentCapColorIndex", &C::opponentCapColorIndex, 0, MAX_COLOR),
    };
    return members;
}

std::string KnownMembers() {
    std::string list;
    for (const Member& m : Members()) list += (list.empty() ? "" : ", ") + std::string(m.name);
    return list;
}

}  // namespace

// A read that fails without an error text is reported as a missing file. Either way the message
// starts with the path.
CheatFile CheatFile::Load(const std::string& path) {
    std::string error;
    const std::optional<std::string> text = engine::ReadWholeFile(path, &error);
    if (!text)
        throw CheatFileError(path + ": cannot read the cheats file: " + (error.empty() ? "no such file" : error));
    return Parse(*text, path);
}

// `source` serves only to name the origin in error messages. The code relies on Fail not
// returning: after an unknown key, for example, the index would lie one past the end of the table.
CheatFile CheatFile::Parse(const std::string& text, const std::string& source) {
    const Reader reader(source);
    Reader::Json root;
    try {
        root = Reader::Json::parse(text);
    } catch (const Reader::Json::exception& e) {  // a syntax fault, or a number too large for a double
        reader.Fail("", std::string("not valid JSON: ") + e.what());
    }
    // Valid JSON is not enough: an array or a bare number at the top is refused. An empty object
    // is accepted and results in the single setting cheatsEnabled = true.
    if (!root.is_object()) reader.Fail("", "must be an object of cheat members, found " + Reader::Describe(root));

    CheatFile file;
    bool enabledGiven = false;
    const std::vector<Member>& members = Members();
    for (auto it = root.begin(); it != root.end(); ++it) {
        std::size_t index = 0;
        while (index < members.size() && it.key() != members[index].name) ++index;
        // Unknown names are refused rather than skipped, so a misspelt cheat is noticed, and the
        // message lists the accepted names.
        if (index == members.size()) reader.Fail(it.key(), "unknown member (known members: " + KnownMembers() + ")");
        const Member& m = members[index];
        const Reader::Json& value = it.value();
        if (m.flag) {
            // Only a real JSON boolean will do; 0, 1 or "true" in quotes are refused. It is then
            // stored as 1 or 0 so that switches and numbers fit in one list.
            if (!value.is_boolean()) reader.Fail(m.name, "must be true or false, found " + Reader::Describe(value));
            file.values_.emplace_back(index, value.get<bool>() ? 1 : 0);
            // Records that the file mentions cheatsEnabled, even as false, so that the default
            // added at the end does not override it.
            enabledGiven = enabledGiven || m.flag == &C::cheatsEnabled;
            continue;
        }
        const std::string range = "a whole number from " + std::to_string(m.min) + " to " + std::to_string(m.max);
        // Tests the JSON type, not the value, so 5.0 is refused although it is whole.
        if (!value.is_number_integer()) reader.Fail(m.name, "must be " + range + ", found " + Reader::Describe(value));
        // Read wide, so that a huge number is reported as out of range rather than wrapped.
        const long long n = value.is_number_unsigned() && value.get<unsigned long long>() >
                                                              static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                                ? std::numeric_limits<long long>::max()
                                : value.get<long long>();
        // A number too large for long long was cut to that type's maximum and so fails here, while
        // the message still prints it as written in the file. Past this line the value lies within
        // int limits, which makes the narrowing cast below lossless.
        if (n < m.min || n > m.max) reader.Fail(m.name, "must be " + range + ", found " + value.dump());
        file.values_.emplace_back(index, static_cast<int>(n));
    }
    // A file given to the game means cheats on, unless it switches them off itself.
    if (!enabledGiven) file.values_.insert(file.values_.begin(), {0, 1});
    return file;
}

// Writes only the settings held in the list; all other fields of the manager keep their values.
void CheatFile::ApplyTo(CheatManager& cheats) const {
    const std::vector<Member>& members = Members();
    for (const auto& [index, value] : values_) {
        const Member& m = members[index];
        if (m.flag)
            cheats.*m.flag = value != 0;
        else
            cheats.*m.number = value;
    }
}

// Returns false, with nothing changed, when the scene has no CheatManager, so the caller can tell
// that the cheats did not take effect.
bool CheatFile::ApplyTo(engine::Scene& scene) const {
    CheatManager* cheats = scene.FindObjectOfType<CheatManager>();
    if (!cheats) return false;
    ApplyTo(*cheats);
    return true;
}

// The names come in table order, the same order as in the error message for an unknown member.
std::vector<std::string> CheatFile::MemberNames() {
    std::vector<std::string> names;
    for (const Member& m : Members()) names.emplace_back(m.name);
    return names;
}

}  // namespace huck
