/*
 * Turns championship JSON into Championship objects. LoadList reads a list file and passes each
 * file named in it to LoadFile, which reads the JSON and hands it to Parse; ReadLeague and
 * ReadFlag build the nested parts. Reader checks the type and range of a value before it is stored
 * and reports a fault through Fail with the path of the member, and the code after a check relies
 * on Fail not returning. Optional members left out of a file keep the defaults of a fresh object.
 */
#include "game/championship/ChampionshipContent.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/data/StrictContentReader.hpp"

namespace huck {
namespace {

using Json = nlohmann::ordered_json;

// Walks one content file and turns every fault into an error naming the file and the member.
class Reader : public StrictContentReader<ChampionshipContentError> {
public:
    using StrictContentReader::StrictContentReader;

    void RequireObject(const Json& value, const std::string& member) const {
        if (!value.is_object()) Fail(member, "must be an object, found " + std::string(value.type_name()));
    }

    std::string Text(const Json& value, const std::string& member, bool allowEmpty) const {
        if (!value.is_string()) Fail(member, "must be a text, found " + std::string(value.type_name()));
        std::string text = value.get<std::string>();
        if (!allowEmpty && text.empty()) Fail(member, "must not be empty");
        return text;
    }

    bool Flag(const Json& value, const std::string& member) const {
        if (!value.is_boolean())
            Fail(member, "must be true or false, found " + std::string(value.type_name()));
        return value.get<bool>();
    }

    // Reads into a long long first, so an amount such as 3000000000 is refused by the range check
    // and not cut down to fit an int. A number written as 5.0 counts as a fraction and is refused
    // as well.
    int Money(const Json& value, const std::string& member) const {
        if (!value.is_number_integer()) Fail(member, "must be a whole number, found " + Describe(value));
        const auto amount = value.get<long long>();
        if (amount < 0 || amount > 1000000000)
            Fail(member, "must be from 0 to 1000000000, found " + value.dump());
        return static_cast<int>(amount);
    }

    const Json& Array(const Json& value, const std::string& member, bool allowEmpty) const {
        if (!value.is_array()) Fail(member, "must be an array, found " + std::string(value.type_name()));
        if (!allowEmpty && value.empty()) Fail(member, "must not be empty");
        return value;
    }
};

// Keeps the order of the array and gives readOne each entry's indexed member path, so a fault
// inside a list names the entry.
template <class T, class Fn>
std::vector<T> ReadList(const Json& array, const std::string& member, Fn readOne) {
    std::vector<T> out;
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) out.push_back(readOne(array[i], Reader::Index(member, i)));
    return out;
}

League ReadLeague(const Reader& r, const Json& object, const std::string& member, int gamesPerLeague) {
    r.RequireObject(object, member);
    // The names here have to stay in step with the members read below.
    r.CheckMembers(object, member,
                   {"LeagueName", "LeagueNameColor", "GameNamePB", "GameNameColorPB", "GameNamePreview",
                    "GameNameColorPreview", "MoneyForAGame"});
    League league;
    const auto text = [&](const Json& v, const std::string& m) { return r.Text(v, m, false); };
    const auto colour = [&](const Json& v, const std::string& m) { return r.Colour(v, m); };
    const auto money = [&](const Json& v, const std::string& m) { return r.Money(v, m); };
    const char* perGame = "one per game of a league";

    if (object.contains("LeagueName"))
        league.LeagueName = r.Text(object["LeagueName"], Reader::Join(member, "LeagueName"), false);
    if (object.contains("LeagueNameColor"))
        league.LeagueNameColor = r.Colour(object["LeagueNameColor"], Reader::Join(member, "LeagueNameColor"));

    // The entry type comes from the field, so one lambda serves texts, colours and amounts.
    auto readPerGame = [&](const char* name, auto& field, auto readOne) {
        const std::string m = Reader::Join(member, name);
        if (object.contains(name)) {
            const Json& array = r.Array(object[name], m, false);
            field = ReadList<typename std::decay_t<decltype(field)>::value_type>(array, m, readOne);
        }
        // The count is checked outside the branch, so it also covers a member left out of the
        // file: the default list of a League has to match gamesPerLeague too. With gamesPerLeague
        // 3, two entries fail.
        if (static_cast<int>(field.size()) != gamesPerLeague)
            r.Fail(m, "has " + std::to_string(field.size()) + " entries, expected " +
                          std::to_string(gamesPerLeague) + " (" + perGame + ")");
    };
    readPerGame("GameNamePB", league.GameNamePB, text);
    readPerGame("GameNameColorPB", league.GameNameColorPB, colour);
    readPerGame("GameNamePreview", league.GameNamePreview, text);
    readPerGame("GameNameColorPreview", league.GameNameColorPreview, colour);
    readPerGame("MoneyForAGame", league.MoneyForAGame, money);
    return league;
}

ChampionshipFlagPicture ReadFlag(const Reader& r, const Json& object, const std::string& member) {
    r.RequireObject(object, member);
    r.CheckMembers(object, member, {"stripes", "verticalStripes"});
    ChampionshipFlagPicture flag;
    // A flag given in the file must say its stripes; the single white default serves only when the
    // whole flag is left out.
    if (!object.contains("stripes")) r.Fail(Reader::Join(member, "stripes"), "is missing");
    const std::string m = Reader::Join(member, "stripes");
    flag.stripes = ReadList<glm::vec4>(r.Array(object["stripes"], m, false), m,
                                       [&](const Json& v, const std::string& mm) { return r.Colour(v, mm); });
    if (object.contains("verticalStripes"))
        flag.verticalStripes = r.Flag(object["verticalStripes"], Reader::Join(member, "verticalStripes"));
    return flag;
}

}  // namespace

// The source only labels errors, and the empty member name stands for the document itself.
Championship ChampionshipContent::Parse(const Json& doc, const std::string& source, int gamesPerLeague) {
    const Reader r(source);
    r.RequireObject(doc, "");
    r.CheckMembers(doc, "",
                   {"IsWorldCap", "ChampionshipName", "ChampionshipFlag", "ChampionshipNameColor", "Leagues",
                    "OpponentTeamsNames"});
    // Starts from the defaults, among them the usual opponent names, and each member found in the
    // file replaces its own.
    Championship c;
    if (doc.contains("IsWorldCap")) c.IsWorldCap = r.Flag(doc["IsWorldCap"], "IsWorldCap");
    if (doc.contains("ChampionshipName"))
        c.ChampionshipName = r.Text(doc["ChampionshipName"], "ChampionshipName", false);
    if (doc.contains("ChampionshipFlag"))
        c.ChampionshipFlag = ReadFlag(r, doc["ChampionshipFlag"], "ChampionshipFlag");
    if (doc.contains("ChampionshipNameColor"))
        c.ChampionshipNameColor = r.Colour(doc["ChampionshipNameColor"], "ChampionshipNameColor");

    // A championship without leagues has nothing to play: the list is required.
    if (!doc.contains("Leagues")) r.Fail("Leagues", "is missing (a championship needs at least one league)");
    const Json& leagues = r.Array(doc["Leagues"], "Leagues", false);
    c.Leagues = ReadList<League>(leagues, "Leagues", [&](const Json& v, const std::string& m) {
        return ReadLeague(r, v, m, gamesPerLeague);
    });

    if (doc.contains("OpponentTeamsNames")) {
        const Json& names = r.Array(doc["OpponentTeamsNames"], "OpponentTeamsNames", false);
        // A list in the file replaces the default names as a whole.
        c.OpponentTeamsNames =
            ReadList<std::string>(names, "OpponentTeamsNames",
                                  [&](const Json& v, const std::string& m) { return r.Text(v, m, false); });
    }
    // The next opponent is the name after the current one: a repeated name would cut the cycle short.
    std::set<std::string> seen;
    // insert reports false for a name already in the set, so the error points at the second
    // occurrence: for A, B, A that is index 2. Default names are checked too, and names differing
    // in case count as different.
    for (std::size_t i = 0; i < c.OpponentTeamsNames.size(); ++i)
        if (!seen.insert(c.OpponentTeamsNames[i]).second)
            r.Fail(Reader::Index("OpponentTeamsNames", i),
                   "\"" + c.OpponentTeamsNames[i] + "\" appears twice");
    return c;
}

namespace {

Json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ChampionshipContentError(file.string() + ": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    // Parser exceptions are turned into ChampionshipContentError with the file name, so callers
    // meet one error type for files that cannot be opened and for malformed ones.
    try {
        return Json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        throw ChampionshipContentError(file.string() + ": not valid JSON: " + e.what());
    }
}

}  // namespace

Championship ChampionshipContent::LoadFile(const std::filesystem::path& file, int gamesPerLeague) {
    return Parse(ReadJsonFile(file), file.string(), gamesPerLeague);
}

std::vector<Championship> ChampionshipContent::LoadList(const std::filesystem::path& listFile,
                                                        int gamesPerLeague) {
    const Json doc = ReadJsonFile(listFile);
    const Reader r(listFile.string());
    r.RequireObject(doc, "");
    r.CheckMembers(doc, "", {"championships"});
    if (!doc.contains("championships")) r.Fail("championships", "is missing");
    const Json& files = r.Array(doc["championships"], "championships", false);
    std::vector<Championship> list;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = r.Text(files[i], Reader::Index("championships", i), false);
        // Names are resolved against the folder of the list file, and the order of the list is
        // kept. An error in one file leaves the loop, so no partial list is returned.
        list.push_back(LoadFile(listFile.parent_path() / name, gamesPerLeague));
    }
    return list;
}

// Only builds the path; whether the file exists shows when LoadList opens it.
std::filesystem::path ChampionshipContent::DefaultListFile(const std::filesystem::path& assets) {
    return assets / "championships" / "championships.json";
}

}  // namespace huck
