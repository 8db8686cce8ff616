/*
 * Turns records into JSON text and back, checking values, member order and error messages. Each
 * record names its members once, in a Fields template that hands a visitor a key and a reference,
 * so the same list serves both writing and reading. Filled builds a record of awkward values that
 * is the source of the round trip and also the baseline against which partial and rejected input
 * is compared.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/device/Json.hpp"
#include "engine/device/Random.hpp"

using namespace engine;

namespace {

enum class Slot { Body = 0, Cap = 4, Gloves = 5 };

struct Base {
    std::int32_t dataVersion = 0;
    // V can be any callable taking a key and a member. The order of the calls becomes the order of
    // the keys in the text, and the references let a reader assign in place.
    template <class V>
    void Fields(V& v) {
        v("dataVersion", dataVersion);
    }
};

struct Item {
    float a = 0;
    std::string s;
    glm::vec3 color{0, 0, 0};
    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("s", s);
        v("color", color);
    }
};

// Gathers the kinds of member the conversion has to handle: numbers of several widths, an enum,
// text, vectors, a nested record and arrays of these.
struct Everything : Base {
    bool flag = false;
    std::int32_t level = 1;
    std::int64_t big = 0;
    float f = 0;
    double d = 0;
    Slot slot = Slot::Body;
    std::string name;
    glm::vec2 v2{0, 0};
    glm::vec4 v4{0, 0, 0, 0};
    Item item;
    std::vector<int> ints;
    // std::vector<bool> yields proxy objects instead of bool references, so generic code for
    // elements cannot treat it like the other vectors.
    std::vector<bool> flags;
    std::vector<float> floats;
    std::vector<std::string> names;
    std::vector<Item> items;
    template <class V>
    void Fields(V& v) {
        // This Fields hides the one in Base, so without the explicit call dataVersion would
        // silently be neither written nor read. Calling it first makes dataVersion the leading
        // key.
        Base::Fields(v);
        v("flag", flag);
        v("level", level);
        v("big", big);
        v("f", f);
        v("d", d);
        v("slot", slot);
        v("name", name);
        v("v2", v2);
        v("v4", v4);
        v("item", item);
        v("ints", ints);
        v("flags", flags);
        v("floats", floats);
        v("names", names);
        v("items", items);
    }
};

struct OneFloat {
    float f = 0;
    template <class V>
    void Fields(V& v) {
        v("f", f);
    }
};

// Stricter than ==, which takes -0.0 and 0.0 as equal and a NaN as different from itself.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

Everything Filled() {
    Everything e;
    e.dataVersion = 4;
    e.flag = true;
    e.level = -12;
    // This is 2^53 + 1; a detour through double would give back 9007199254740992.
    e.big = 9007199254740993LL;  // not representable as a double
    e.f = 1.0000001f;
    // The sum is 0.30000000000000004 as a double, so it needs all 17 digits to survive.
    e.d = 0.1 + 0.2;
    e.slot = Slot::Cap;
    e.name = "Team \"\xC3\xA9lan\"\n\t/";
    e.v2 = {0.5f, -2.25f};
    e.v4 = {1, 0.92156863f, 0.015686275f, 1};
    e.item = {3.0f, "cap", {0.1f, 0.2f, 0.3f}};
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int before
    // the minus is applied.
    e.ints = {0, -1, 2147483647, -2147483647 - 1};
    e.flags = {true, false, true};
    // Negative zero, the smallest subnormal and the largest finite value sit at the edges of
    // float. 16777217 is 2^24 + 1, which the literal itself already rounds to 16777216.
    e.floats = {-0.0f, 1e-45f, std::numeric_limits<float>::max(), 16777217.0f, 0.3f};
    e.names = {"", "b"};
    e.items = {{1.5f, "x", {1, 2, 3}}, {}};
    return e;
}

}  // namespace

TEST(Json, RecordRoundTripsExactly) {
    const Everything original = Filled();
    Everything read;
    std::string error;
    ASSERT_TRUE(FromJsonText(ToJsonText(original), read, &error)) << error;
    EXPECT_EQ(read.dataVersion, 4);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.level, -12);
    EXPECT_EQ(read.big, 9007199254740993LL);
    EXPECT_TRUE(SameBits(read.f, 1.0000001f));
    EXPECT_EQ(read.d, 0.1 + 0.2);
    EXPECT_EQ(read.slot, Slot::Cap);
    EXPECT_EQ(read.name, original.name);
    EXPECT_EQ(read.v2, original.v2);
    EXPECT_EQ(read.v4, original.v4);
    EXPECT_EQ(read.item.s, "cap");
    EXPECT_EQ(read.item.color, original.item.color);
    EXPECT_EQ(read.ints, original.ints);
    EXPECT_EQ(read.flags, original.flags);
    ASSERT_EQ(read.floats.size(), original.floats.size());
    for (std::size_t i = 0; i < read.floats.size(); ++i)
        EXPECT_TRUE(SameBits(read.floats[i], original.floats[i])) << i;
    ASSERT_EQ(read.items.size(), 2u);
    EXPECT_EQ(read.items[0].color, glm::vec3(1, 2, 3));
    // Comparing the whole texts also covers what is not checked one by one above, such as names
    // and the second item.
    EXPECT_EQ(ToJsonText(read, true), ToJsonText(original, true));
}

TEST(Json, MembersAreWrittenInDeclarationOrderBaseFirst) {
    const Json json = ToJson(Filled());
    std::vector<std::string> keys;
    // The iteration follows insertion order; an object that sorted its keys would start with
    // "big".
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"dataVersion", "flag", "level", "big", "f", "d", "slot", "name", "v2",
                                        "v4", "item", "ints", "flags", "floats", "names", "items"}));
    EXPECT_EQ(ToJsonText(Filled().item), R"({"a":3.0,"s":"cap","color":{"x":0.1,"y":0.2,"z":0.3}})");
}

TEST(Json, FloatsUseTheShortestFormThatReadsBackToTheSameBits) {
    // The digits must be chosen for a float: 0.1f widened to double would print as
    // 0.10000000149011612 instead of 0.1.
    const std::pair<float, const char*> cases[] = {
        {1.0000001f, R"({"f":1.0000001})"}, {0.1f, R"({"f":0.1})"},     {3.0f, R"({"f":3.0})"},
        {-0.0f, R"({"f":-0.0})"},           {1e-45f, R"({"f":1e-45})"}, {0.92156863f, R"({"f":0.92156863})"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ToJsonText(OneFloat{value}), text);

    // Every float pattern class: a deterministic sweep of random bit patterns plus the extremes.
    Random random(7);
    // In order: the smallest and the largest subnormal, the smallest normal, the largest finite
    // value and the next float above 1.
    std::vector<std::uint32_t> patterns = {0x00000001u, 0x007FFFFFu, 0x00800000u, 0x7F7FFFFFu, 0x3F800001u};
    for (int i = 0; i < 30000; ++i) patterns.push_back(static_cast<std::uint32_t>(random.NextU64()));
    for (const std::uint32_t bits : patterns) {
        const float value = std::bit_cast<float>(bits);
        // Infinities and NaNs are written as null and cannot come back with the same bits, so they
        // are left out here.
        if (!std::isfinite(value)) continue;
        OneFloat read;
        ASSERT_TRUE(FromJsonText(ToJsonText(OneFloat{value}), read, nullptr));
        ASSERT_TRUE(SameBits(read.f, value)) << std::hex << bits << " -> " << ToJsonText(OneFloat{value});
    }
}

// JSON has no token for these values. The mapping loses information: an infinity comes back as
// NaN, without its sign.
TEST(Json, NonFiniteNumbersAreWrittenAsNullAndNullReadsAsNaN) {
    EXPECT_EQ(ToJsonText(OneFloat{std::numeric_limits<float>::quiet_NaN()}), R"({"f":null})");
    EXPECT_EQ(ToJsonText(OneFloat{-std::numeric_limits<float>::infinity()}), R"({"f":null})");
    Everything e;
    e.d = std::numeric_limits<double>::infinity();
    // The record can be both source and target because the text is complete before reading starts.
    ASSERT_TRUE(FromJsonText(ToJsonText(e), e, nullptr));
    EXPECT_TRUE(std::isnan(e.d));
    OneFloat one{2};
    ASSERT_TRUE(FromJsonText(R"({"f":null})", one, nullptr));
    EXPECT_TRUE(std::isnan(one.f));
}

TEST(Json, MissingMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    Everything e = Filled();
    std::string error;
    ASSERT_TRUE(FromJsonText(R"({"level": 30, "unknown": [1, {"x": 2}], "item": {"s": "hat"},
                                 "v4": {"y": 0.5}, "items": [{"s": "only"}]})",
                             e, &error))
        << error;
    EXPECT_EQ(e.level, 30);
    EXPECT_EQ(e.dataVersion, 4);
    EXPECT_EQ(e.name, Filled().name);
    EXPECT_EQ(e.item.s, "hat");
    EXPECT_EQ(e.item.a, 3.0f);  // kept inside a present nested record
    // Just y was given, so x, z and w keep the values from Filled: components merge like the
    // members of a record.
    EXPECT_EQ(e.v4, glm::vec4(1, 0.5f, 0.015686275f, 1));
    ASSERT_EQ(e.items.size(), 1u);    // an array is replaced whole,
    EXPECT_EQ(e.items[0].s, "only");  // its elements start from their defaults
    EXPECT_EQ(e.items[0].color, glm::vec3(0, 0, 0));
    // A float field takes an integer.
    ASSERT_TRUE(FromJsonText(R"({"f": 2})", e, &error));
    EXPECT_EQ(e.f, 2.0f);
}

TEST(Json, BadInputFailsNamingTheMemberAndLeavesTheRecordUnchanged) {
    // Errors give the path to the bad value, with dots between members and brackets for array
    // positions, as in item.color.y and items[1].s. In the first case a valid level of 2 comes
    // before the bad name, so a reader that assigned as it went would leave level changed.
    // 3000000000 is a valid integer but exceeds the int32 limit of 2147483647. Null is refused for
    // an integer, although a float takes it as NaN.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"level": 2, "name": 5})", "member 'name': expected text, got number"},
        {R"({"level": "3"})", "member 'level': expected an integer, got string"},
        {R"({"level": 1.5})", "member 'level': expected an integer, got number"},
        {R"({"level": 3000000000})", "member 'level': 3000000000 is out of range"},
        {R"({"level": null})", "member 'level': expected an integer, got null"},
        {R"({"flag": 1})", "member 'flag': expected true or false, got number"},
        {R"({"f": 1e300})", "member 'f'"},
        {R"({"item": {"color": {"y": "red"}}})", "member 'item.color.y': expected a number, got string"},
        {R"({"items": [{}, {"s": false}]})", "member 'items[1].s': expected text, got boolean"},
        {R"({"flags": [true, 0]})", "member 'flags[1]'"},
        {R"({"ints": {}})", "member 'ints': expected an array, got object"},
        {R"({"v2": [1, 2]})", "member 'v2'"},
        {R"([{"level": 2}])", "top level: expected a JSON object, got array"},
        {R"({"level": 2, "name": "tru)", "not valid JSON"},
        {"", "not valid JSON"},
        {R"({"level": 2} trailing)", "not valid JSON"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        Everything e = Filled();
        std::string error;
        EXPECT_FALSE(FromJsonText(text, e, &error));
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        // Comparing the whole record catches any member applied before the error was found.
        EXPECT_EQ(ToJsonText(e), ToJsonText(Filled()));
    }
}

TEST(Json, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    Item item;
    // The byte 0xFF never occurs in UTF-8. Writing still succeeds, at the price of an inexact
    // round trip.
    item.s = "bad \xFF byte";
    const std::string text = ToJsonText(item);
    Item read;
    ASSERT_TRUE(FromJsonText(text, read, nullptr)) << text;
    // These three bytes are the UTF-8 form of U+FFFD, which takes the place of the single bad
    // byte.
    EXPECT_EQ(read.s, "bad \xEF\xBF\xBD byte");
}
