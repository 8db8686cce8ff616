/*
 * Reads the shop's designer values from JSON and refuses the whole document at the first fault.
 * LoadFile turns the file's bytes into a document and hands it to Parse, which checks the top
 * level and the prices and leaves the timing to Roulette; Seconds and Member check single values
 * for them. Each check stands before the read it protects, so the code counts on Fail not
 * returning. A ShopContent is handed back only once it is complete.
 */
#include "game/shop/ShopContent.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/data/StrictContentReader.hpp"

namespace huck {
namespace {

using Json = nlohmann::ordered_json;
using Reader = StrictContentReader<ShopContentError>;

// The highest price or interval a designer could mean; anything above is a slip of the keyboard.
constexpr int MAX_PRICE = 1'000'000;
// This bounds every timing value, including the slow-down per step, which is not a time.
constexpr double MAX_SECONDS = 60.0;

// The presence test has to come first: on a const document, operator[] with an unknown key is
// undefined behaviour, not an error. The result refers into the document, which must outlive it.
const Json& Member(const Reader& r, const Json& object, const std::string& parent, const char* name) {
    if (!object.contains(name)) r.Fail(Reader::Join(parent, name), "is missing");
    return object[name];
}

float Seconds(const Reader& r, const Json& object, const char* name, double min, bool minAllowed) {
    const std::string member = Reader::Join("roulette", name);
    const Json& value = Member(r, object, "roulette", name);
    if (!value.is_number()) r.Fail(member, "must be a number, found " + Reader::Describe(value));
    const double v = value.get<double>();
    // minAllowed decides whether the lower bound itself passes: 0 is refused for an interval but
    // accepted for the randomizer, while 60 passes for both. A NaN fails these comparisons.
    const bool aboveMin = minAllowed ? v >= min : v > min;
    if (!aboveMin || !(v <= MAX_SECONDS))
        r.Fail(member, std::string("must be ") + (minAllowed ? "at least " : "more than ") + Json(min).dump() +
                           " and at most " + Json(MAX_SECONDS).dump() + ", found " + value.dump());
    return static_cast<float>(v);
}

RouletteTiming Roulette(const Reader& r, const Json& object) {
    if (!object.is_object()) r.Fail("roulette", "must be an object, found " + std::string(object.type_name()));
    // These seven names, the reads below and the fields of RouletteTiming belong together, so a
    // new timing value has to be added in all three places.
    r.CheckMembers(object, "roulette",
                   {"unlockShopAnimSwitchSpeedMaxSt1", "unlockShopAnimSwitchSpeedMinSt1",
                    "unlockShopAnimSwitchSpeedMaxSt2", "unlockShopAnimSwitchSpeedMinSt2",
                    "unlockShopAnimSwitchSpeedModifier", "unlockShopSpeedAnimTimerRandomizer",
                    "unlockShopSpeedAnimTimer"});
    RouletteTiming t;
    t.unlockShopAnimSwitchSpeedMaxSt1 = Seconds(r, object, "unlockShopAnimSwitchSpeedMaxSt1", 0.0, false);
    t.unlockShopAnimSwitchSpeedMinSt1 = Seconds(r, object, "unlockShopAnimSwitchSpeedMinSt1", 0.0, false);
    t.unlockShopAnimSwitchSpeedMaxSt2 = Seconds(r, object, "unlockShopAnimSwitchSpeedMaxSt2", 0.0, false);
    t.unlockShopAnimSwitchSpeedMinSt2 = Seconds(r, object, "unlockShopAnimSwitchSpeedMinSt2", 0.0, false);
    t.unlockShopAnimSwitchSpeedModifier = Seconds(r, object, "unlockShopAnimSwitchSpeedModifier", 0.0, false);
    // Zero is allowed only here and gives runs of one fixed length. With a timer of 4 s and a
    // randomizer of 1 s, runs last from 3 to 5 s.
    t.unlockShopSpeedAnimTimerRandomizer = Seconds(r, object, "unlockShopSpeedAnimTimerRandomizer", 0.0, true);
    t.unlockShopSpeedAnimTimer = Seconds(r, object, "unlockShopSpeedAnimTimer", 0.0, false);
    // The "Max" intervals are the short ones: the highlight starts quick and slows down.
    if (t.unlockShopAnimSwitchSpeedMaxSt1 > t.unlockShopAnimSwitchSpeedMinSt1)
        r.Fail("roulette.unlockShopAnimSwitchSpeedMaxSt1",
               "must not be longer than unlockShopAnimSwitchSpeedMinSt1 (the shortest interval comes first)");
    // Equal bounds pass and give a steady pace. The halves are checked separately, so the second
    // may start quicker than the first ended.
    if (t.unlockShopAnimSwitchSpeedMaxSt2 > t.unlockShopAnimSwitchSpeedMinSt2)
        r.Fail("roulette.unlockShopAnimSwitchSpeedMaxSt2",
               "must not be longer than unlockShopAnimSwitchSpeedMinSt2 (the shortest interval comes first)");
    // The shortest run still has to be a run.
    if (t.unlockShopSpeedAnimTimerRandomizer >= t.unlockShopSpeedAnimTimer)
        r.Fail("roulette.unlockShopSpeedAnimTimerRandomizer",
               "must be less than unlockShopSpeedAnimTimer, so that every run lasts a while");
    return t;
}

}  // namespace

ShopContent ShopContent::Parse(const Json& doc, const std::string& source) {
    const Reader r(source);
    if (!doc.is_object()) r.Fail("", "must be an object, found " + std::string(doc.type_name()));
    r.CheckMembers(doc, "", {"needGamesToWinToOpen", "prices", "roulette"});
    ShopContent content;
    const Json& games = Member(r, doc, "", "needGamesToWinToOpen");
    // The type is tested before the value is read, and the range in long long before the cast, so
    // 5000000000 is refused instead of being cut down to an int. A value written as 10.0 counts as
    // a float and is refused too.
    if (!games.is_number_integer() || games.get<long long>() < 1 || games.get<long long>() > 100)
        r.Fail("needGamesToWinToOpen", "must be a whole number from 1 to 100, found " + Reader::Describe(games));
    content.needGamesToWinToOpen = static_cast<int>(games.get<long long>());
    const Json& prices = Member(r, doc, "", "prices");
    if (!prices.is_array()) r.Fail("prices", "must be an array, found " + std::string(prices.type_name()));
    // The position in the list is the count of items already unlocked, so a shorter list would
    // leave some count without a price.
    if (prices.size() != static_cast<std::size_t>(ITEMS_PER_SECTION))
        r.Fail("prices", "must hold one price for every count of unlocked items, 0 to " +
                             std::to_string(ITEMS_PER_SECTION - 1) + " (" + std::to_string(ITEMS_PER_SECTION) +
                             " entries), found " + std::to_string(prices.size()));
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const Json& price = prices[i];
        if (!price.is_number_integer() || price.get<long long>() < 0 || price.get<long long>() > MAX_PRICE)
            r.Fail(Reader::Index("prices", i),
                   "must be a whole number from 0 to " + std::to_string(MAX_PRICE) + ", found " +
                       Reader::Describe(price));
        content.prices.push_back(static_cast<int>(price.get<long long>()));
    }
    content.roulette = Roulette(r, Member(r, doc, "", "roulette"));
    return content;
}

ShopContent ShopContent::LoadFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ShopContentError(source + ": (top level): cannot be opened");
    std::ostringstream text;
    // An empty file leaves an empty string, which the parser rejects, so it ends in the same error
    // as broken JSON.
    text << in.rdbuf();
    Json doc;
    try {
        doc = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        throw ShopContentError(source + ": (top level): is not valid JSON: " + e.what());
    }
    return Parse(doc, source);
}

// Only builds the path; a file that is not there shows up in LoadFile.
std::filesystem::path ShopContent::DefaultFile(const std::filesystem::path& assets) {
    return assets / "shop" / "shop.json";
}

}  // namespace huck
