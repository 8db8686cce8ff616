/*
 * Exercises the publisher facade on a temporary data folder, with a fixed clock and headless
 * links. Calls on the facade leave traces in the event log, the preferences, the data folder or
 * the captured log, and the tests read these back. The fixture makes a facade for each test on the
 * inherited services and destroys it before the base fixture tears down.
 */
#include "game/publisher/VelkorImp.hpp"

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/device/LinkOpener.hpp"
#include "engine/device/LocalClock.hpp"
#include "engine/services/Services.hpp"
#include "game/publisher/RoutingUtils.hpp"
#include "game/publisher/VelkorAppConfig.hpp"
#include "game/storage/SUtils.hpp"
#include "game/storage/SecureData.hpp"
#include "support/EventLogLines.hpp"
#include "support/TempDataFolder.hpp"

namespace {

using huck::Velkor::CREATOR;
using huck::Velkor::Velkor;
using huck::Velkor::VelkorImp;
using huck_test::LogCapture;
using Json = nlohmann::ordered_json;

class VelkorImpTest : public huck_test::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        // The fixed time makes the stamp on logged events predictable, which Events() relies on,
        // and lets a test move the clock by an exact amount.
        services->clock().SetFixedForTests(engine::LocalDateTime{2026, 12, 23, 10, 0, 0, 0});
        services->links().SetHeadless(true);
        velkor = std::make_unique<VelkorImp>(*services);
    }
    void TearDown() override {
        velkor.reset();
        TempDataFolder::TearDown();
    }

    // The log's lines without the parts every line has (sdk is checked by position, time by format).
    std::vector<Json> Events() {
        std::vector<Json> events;
        for (Json line : huck_test::EventLogLines(services->eventLog().FilePath())) {
            // Expects the time from SetUp, so a test that advances the clock before it logs cannot
            // use this helper as it is. EXPECT is needed here because ASSERT only works in
            // functions that return void.
            EXPECT_EQ(line["time"], "2026-12-23T10:00:00.000");
            line.erase("time");
            events.push_back(line);
        }
        return events;
    }

    std::unique_ptr<VelkorImp> velkor;
};

// Nested pairs that begin with a string become a JSON object. Json is the ordered variant, which
// also compares keys in their order, so the order sdk, kind, name, value, parameters is part of
// what is checked.
Json Line(const char* sdk, const char* kind, const char* name, Json value, Json parameters) {
    return {{"sdk", sdk}, {"kind", kind}, {"name", name}, {"value", value}, {"parameters", parameters}};
}

TEST_F(VelkorImpTest, EveryEventGoesToAnalyticsThenToTheSocialNetwork) {
    struct Case {
        const char* call;
        std::function<void(Velkor&)> fire;
        Json analytics;
        Json social;
    };
    // A default Json is null, which is not equal to the empty object below; the log has to use
    // null for no value and {} for no parameters.
    const Json none;
    const Json noParameters = Json::object();
    // On the analytics side the level becomes a padded name, 7 giving 00007, while the social side
    // keeps the plain number among its parameters. 123456 is longer than the padding and must not
    // be cut.
    const Case cases[] = {
        {"round start at level 7", [](Velkor& v) { v.FireRoundStartEvent(7, 2); },
         Line("analytics", "progression", "00007", none, {{"status", "Start"}}),
         Line("social", "app", "round_start", none, {{"level", 7}, {"attempt", 2}})},
        {"round end at level 123456", [](Velkor& v) { v.FireRoundEndEvent(123456, 3, 41); },
         Line("analytics", "progression", "123456", none, {{"status", "Complete"}}),
         Line("social", "app", "round_end", none, {{"level", 123456}, {"attempt", 3}, {"playSeconds", 41}})},
        {"round fail", [](Velkor& v) { v.FireRoundFailEvent(12, 1, 0); },
         Line("analytics", "progression", "00012", none, {{"status", "Fail"}}),
         Line("social", "app", "round_fail", none, {{"level", 12}, {"attempt", 1}, {"playSeconds", 0}})},
        {"single event", [](Velkor& v) { v.FireSingleEvent("buttonStore"); },
         Line("analytics", "design", "buttonStore", none, noParameters),
         Line("social", "app", "buttonStore", none, noParameters)},
        {"single event with a value", [](Velkor& v) { v.FireSingleEvent("game_start", 4.0f); },
         Line("analytics", "design", "game_start", 4.0, noParameters),
         Line("social", "app", "game_start", 4.0, noParameters)},
        {"resource",
         [](Velkor& v) {
             // The flow type serves as the event name on both sides. Analytics carries the amount
             // as its value and again in the parameters; the social line has it in the parameters
             // only.
             v.FireResourceEvent(engine::ResourceFlowType::Sink, "money", 100, "outfit", "Cap");
         },
         Line("analytics", "resource", "Sink", 100.0,
              {{"flowType", "Sink"},
               {"currency", "money"},
               {"amount", 100.0},
               {"itemType", "outfit"},
               {"itemId", "Cap"}}),
         Line("social", "app", "Sink", none,
              {{"action", "Sink"},
               {"currency", "money"},
               {"amount", 100.0},
               {"itemType", "outfit"},
               {"itemId", "Cap"}})},
        {"error", [](Velkor& v) { v.FireErrorEvent("no prefabs"); },
         Line("analytics", "error", "no prefabs", none, {{"severity", "error"}}),
         Line("social", "app", "no prefabs", none, noParameters)},
    };
    for (const Case& c : cases) c.fire(*velkor);

    const std::vector<Json> events = Events();
    // Two lines per case, so seven cases need 14. ASSERT stops the test on a wrong count before
    // the loop could index past the end.
    ASSERT_EQ(events.size(), 2 * std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(events[2 * i], cases[i].analytics) << cases[i].call;
        EXPECT_EQ(events[2 * i + 1], cases[i].social) << cases[i].call;
    }
}

TEST_F(VelkorImpTest, ProgressionNamesHaveAtLeastFiveDigits) {
    // The padding counts digits, so the minus sign comes on top and -3 gives six characters.
    // INT_MIN is in the list because its magnitude does not fit an int; negating it before
    // formatting would overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "00000"},       {7, "00007"},   {12, "00012"},           {99999, "99999"},
        {123456, "123456"}, {-3, "-00003"}, {INT_MIN, "-2147483648"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(VelkorImp::ProgressionName(level), name) << level;
}

TEST_F(VelkorImpTest, TimersCountWholeSecondsFromTheirStamps) {
    velkor->StartRoundTimeStamp();
    velkor->StartGameTimer();
    velkor->SaveInterstitialTimeStamp(-30);  // back-dated by 30 s
    // Must run before the clock advances, since it rebuilds the expected stamp from the current
    // time.
    EXPECT_EQ(velkor->GetPrefStringData(VelkorImp::roundTimer),
              huck::SUtils::SecondsText(huck::SUtils::GetSeconds(services->clock().Now(), 0)));

    // The fraction is above one half to tell cutting from rounding: the round gives 61, not 62.
    // Game time keeps 61.75, and the interstitial has 30 + 61.75 = 91.75, cut to 91.
    services->clock().AdvanceFixedSeconds(61.75);
    EXPECT_EQ(velkor->GetRoundSeconds(), 61);
    EXPECT_FLOAT_EQ(velkor->GetGamePlayInSeconds(), 61.75f);
    EXPECT_EQ(velkor->SecondsPassedFromLastInterstitial(), 91);
}

TEST_F(VelkorImpTest, AMissingOrNonNumericStampCountsAsNoTimeElapsed) {
    for (const char* key :
         {VelkorImp::roundTimer, VelkorImp::gameTimer, VelkorImp::lastInterstitialShowedTimeKey}) {
        // Has to come before the inner loop, which stores something under the same key.
        EXPECT_EQ(velkor->ElapsedSecondsFromPref(key), 0.0) << key << " never stored";
        // The whole text must be a finite number. "12x" and "1,5" start with digits and would get
        // through a parser that stops at the first odd character; "nan" and "inf" are accepted by
        // common ones such as strtod.
        for (const char* stamp : {"", "   ", "abc", "12x", "1,5", "nan", "inf"}) {
            velkor->SavePrefData(key, stamp);
            EXPECT_EQ(velkor->ElapsedSecondsFromPref(key), 0.0) << key << " = \"" << stamp << "\"";
        }
    }
    velkor->SavePrefData(VelkorImp::roundTimer, "xyz");
    velkor->SavePrefData(VelkorImp::gameTimer, "");
    velkor->SavePrefData(VelkorImp::lastInterstitialShowedTimeKey, "--1");
    EXPECT_EQ(velkor->GetRoundSeconds(), 0);
    EXPECT_EQ(velkor->GetGamePlayInSeconds(), 0.0f);
    EXPECT_EQ(velkor->SecondsPassedFromLastInterstitial(), 0);
}

TEST_F(VelkorImpTest, AStampFarInThePastStaysWithinTheWholeSecondsRange) {
    // Now minus this stamp is about 1e300 seconds. Converting a double that large to int is
    // undefined in C++, so the value has to be limited first and ends at INT_MAX.
    velkor->SavePrefData(VelkorImp::roundTimer, "-1e300");
    EXPECT_EQ(velkor->GetRoundSeconds(), INT_MAX);
}

TEST_F(VelkorImpTest, DailyRewardAlwaysFails) {
    LogCapture capture;
    EXPECT_FALSE(velkor->ProcessDailyReward());
    EXPECT_TRUE(capture.Contains("E publisher: ProcessDailyReward is not implemented"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(VelkorImpTest, PagesOpenThroughTheLinkOpener) {
    LogCapture capture;
    // Headless links log the address instead of opening it, and that line is what the test looks
    // for.
    velkor->NavigateToStorePage();
    velkor->NavigateToFacebookPage();
    EXPECT_TRUE(capture.Contains(std::string("would open ") + huck::Velkor::VelkorAppConfig::RATE_URL));
    EXPECT_TRUE(capture.Contains(std::string("would open ") + huck::Velkor::VelkorAppConfig::FB_URL));
}

TEST_F(VelkorImpTest, ALinkThatIsNotPlainHttpIsRefused) {
    // Three of these have another scheme, one is https but contains a space, and the last is
    // empty.
    for (const char* url : {"market://details?id=com.huckgames.huck", "javascript:alert(1)",
                            "file:///etc/passwd", "https://example.com/a b", ""}) {
        // A fresh capture for each address keeps one refusal from satisfying the check for the
        // next.
        LogCapture capture;
        EXPECT_FALSE(huck::Velkor::RoutingUtils::Open(services->links(), url)) << url;
        EXPECT_TRUE(capture.Contains("refused")) << url;
        EXPECT_FALSE(capture.Contains("would open")) << url;
    }
    EXPECT_TRUE(huck::Velkor::RoutingUtils::RequestRate(services->links()));
    EXPECT_TRUE(huck::Velkor::RoutingUtils::RequestFacebook(services->links()));
}

struct Progress : huck::SecureData {
    int level = 1;
    template <class V>
    void Fields(V& v) {
        // This Fields hides the inherited one, so without the call the base's own fields would
        // never reach the visitor.
        SecureData::Fields(v);
        v("level", level);
    }
};

struct Speaker {
    bool mute = false;
};

TEST_F(VelkorImpTest, StorageOperationsPassStraightToTheStorageUtility) {
    Velkor& facade = *velkor;
    // Reading a record that does not exist gives no value and must not create the data folder as a
    // side effect.
    EXPECT_FALSE(facade.GetUserData<Progress>("USER_DATA").has_value());
    EXPECT_FALSE(std::filesystem::exists(root + "/data"));

    Progress progress;
    progress.level = 12;
    EXPECT_TRUE(facade.SaveUserData("USER_DATA", progress));
    EXPECT_TRUE(std::filesystem::exists(root + "/data/USER_DATA.json"));
    EXPECT_EQ(facade.GetUserData<Progress>("USER_DATA")->level, 12);

    // The temporary stream closes at the end of this statement, so the file is complete when it is
    // read below. The JSON is valid but level is text, which has to be told apart from a missing
    // record.
    std::ofstream(root + "/data/USER_DATA.json") << "{\"level\": \"twelve\"}";
    EXPECT_EQ(facade.GetUserDataChecked<Progress>("USER_DATA").status, huck::LoadStatus::Damaged);

    facade.SavePrefData("name", "Huckers");
    facade.SavePrefData("count", 3);
    EXPECT_EQ(facade.GetPrefStringData("name"), "Huckers");
    EXPECT_EQ(facade.GetPrefIntData("count"), 3);
    EXPECT_EQ(facade.GetPrefIntData("never"), 0);

    Speaker speaker;
    EXPECT_TRUE(facade.ToggleSound(speaker));
    // The argument means sound on, the reverse of the flag: true leaves mute at false.
    facade.EnableSound(speaker, true);
    EXPECT_FALSE(speaker.mute);
}

TEST_F(VelkorImpTest, TheContextHasOneFacadeMadeOnFirstUseWithItsServicesInitialised) {
    Velkor& first = CREATOR::GetVelkor(*services);
    // Comparing addresses shows that repeated calls and both ways in lead to the same object.
    EXPECT_EQ(&first, &CREATOR::GetVelkor(*services));
    EXPECT_EQ(&first, &VelkorImp::GetInstance(*services));
    EXPECT_TRUE((*services).socialNetwork().IsInitialized());
    EXPECT_TRUE((*services).analytics().IsInitialized());
}

}  // namespace
