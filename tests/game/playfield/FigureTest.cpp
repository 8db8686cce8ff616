// The stick figure template: its content checks, and clips that move like an athlete.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "game/playfield/ContentJson.hpp"
#include "game/playfield/FigureContent.hpp"
#include "game/playfield/PlayfieldFixture.hpp"
#include "support/JoinedLines.hpp"

using namespace huck;
using huck_test::ShippedPlayfield;
using nlohmann::json;

namespace {

// Each call parses the file again, so a test may spoil the returned document without touching the
// next case. The failure check is an EXPECT because ASSERT needs a void function; after a failed
// read the caller still gets a json value back.
json ShippedFigureJson() {
    json j;
    std::string error;
    EXPECT_TRUE(ReadJsonFile(std::string(HUCK_ASSETS_DIR) + "/figures/stickman.json", j, error)) << error;
    return j;
}

// The range one Euler component of a track sweeps over a clip.
float Sweep(const engine::AnimationClip& clip, const std::string& pathEnd, engine::TrackProperty property,
            int axis) {
    // The first track with the right property and a path ending in pathEnd decides; later matches
    // are ignored. The length test comes first because otherwise size() - pathEnd.size() would
    // wrap around for a shorter path and compare() would throw.
    for (const auto& t : clip.tracks()) {
        if (t.property != property || t.path.size() < pathEnd.size() ||
            t.path.compare(t.path.size() - pathEnd.size(), pathEnd.size(), pathEnd) != 0)
            continue;
        // The bounds start inverted so that the first key replaces both. Keys of -30, 10 and 35
        // give a sweep of 65.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& k : t.keys) {
            lo = std::min(lo, k.value[axis]);
            hi = std::max(hi, k.value[axis]);
        }
        return hi - lo;
    }
    // A clip without such a track counts as motionless. Every caller asks for a positive minimum,
    // so a renamed joint fails the test instead of slipping through.
    return 0.0f;
}

// Unlike Sweep, this compares the whole path, looks at every matching track and drops the sign, so
// a roll of -80 counts as 80 and both dive directions can share one limit. Without a match the
// result stays at -1e9 and fails any minimum.
float Peak(const engine::AnimationClip& clip, const std::string& path, engine::TrackProperty property,
           int axis) {
    float hi = -1e9f;
    for (const auto& t : clip.tracks())
        if (t.property == property && t.path == path)
            for (const auto& k : t.keys) hi = std::max(hi, std::abs(k.value[axis]));
    return hi;
}

}  // namespace

TEST(FigureContent, EmptyCelebrationsOrMourningsAndUnknownTriggersAreRejected) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to plain function pointers, which keeps the case table
        // a simple array.
        void (*spoil)(json&);
        const char* expected;
    };
    const Case cases[] = {
        {"empty victoryKeys", [](json& j) { j["keys"]["victoryKeys"] = json::array(); },
         "keys.victoryKeys: is empty"},
        {"empty sadKeys", [](json& j) { j["keys"]["sadKeys"] = json::array(); }, "keys.sadKeys: is empty"},
        {"missing trigger", [](json& j) { j["keys"].erase("catchKey"); }, "keys.catchKey: missing"},
        {"bad colour",
         [](json& j) {
             j["look"]["playerBodyColor"] = {2, 0, 0};
         },
         "look.playerBodyColor"},
    };
    for (const Case& c : cases) {
        json j = ShippedFigureJson();
        c.spoil(j);
        std::vector<std::string> errors;
        EXPECT_FALSE(ParseFigureContent(j, "stickman.json", errors)) << c.what;
        const std::string all = huck_test::JoinedLines(errors);
        // Every message must name the template and its file as well as the offending key, so a bad
        // asset can be found from the log alone.
        EXPECT_NE(all.find("figure template 'Stickman' (stickman.json)"), std::string::npos) << all;
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.what << "\n" << all;
    }
}

TEST(FigureContent, AnimationsMustCallBackTheReleaseTheCatchAndTheEndOfADive) {
    const auto& kit = *ShippedPlayfield().figures;
    std::vector<std::string> errors;
    // The shipped kit must pass first; the same error list is then reused below, so it has to be
    // empty at this point.
    CheckFigureAnimations(kit.content, *kit.controller, "stickman.json", errors);
    EXPECT_TRUE(errors.empty()) << huck_test::JoinedLines(errors);

    // A throw clip without its release event, and a trigger that leads nowhere.
    auto broken = std::make_shared<engine::AnimatorController>(*kit.controller);
    // Only the copy's clip pointer is swapped. The shipped controller is shared with other tests
    // and must stay as it was loaded.
    for (auto& state : broken->states)
        if (state.name == kit.content.keys.throwKey)
            state.clip = std::make_shared<engine::AnimationClip>("Silent", 0.5f);
    FigureContent figure = kit.content;
    // The new trigger name has no state in the controller, which is the second error expected
    // below.
    figure.keys.sadKeys.push_back("Sulk");
    CheckFigureAnimations(figure, *broken, "stickman.json", errors);
    const std::string all = huck_test::JoinedLines(errors);
    EXPECT_NE(all.find("clip 'Silent' of trigger 'Throw' never calls ThrowFrisbee"), std::string::npos)
        << all;
    EXPECT_NE(all.find("trigger 'Sulk' leads to no state"), std::string::npos) << all;
}

// Runs swing legs and arms, dives lay the body out sideways, celebrations leave the ground.
TEST(FigureContent, ClipsMoveLikeAnAthlete) {
    const auto& c = *ShippedPlayfield().figures->controller;
    auto clip = [&](const std::string& name) -> const engine::AnimationClip& {
        const int i = c.FindState(name);
        EXPECT_GE(i, 0) << name;
        return *c.states[static_cast<std::size_t>(i)].clip;
    };
    using P = engine::TrackProperty;
    // The last argument of Sweep and Peak picks the component: 0 is x, 1 is y and 2 is z.
    const auto& run = clip("Run");
    EXPECT_TRUE(run.loop);
    EXPECT_GE(Sweep(run, "hipL", P::LocalRotation, 0), 60.0f);
    EXPECT_GE(Sweep(run, "kneeR", P::LocalRotation, 0), 60.0f);
    EXPECT_GE(Sweep(run, "shoulderL", P::LocalRotation, 0), 80.0f);
    EXPECT_GE(Sweep(run, "body", P::LocalPosition, 1), 0.06f);  // a flight phase
    // Peak ignores the sign, so this proves how far each dive goes, not which of the two goes
    // left.
    for (const char* dive : {"DiveLeft", "DiveRight"}) {
        EXPECT_GE(Peak(clip(dive), "body", P::LocalRotation, 2), 70.0f) << dive;  // laid out flat
        EXPECT_GE(Peak(clip(dive), "body", P::LocalPosition, 0), 1.0f) << dive;   // and toward one side
    }
    for (const char* v : {"Victory1", "Victory2", "Victory3"})
        EXPECT_GE(Peak(clip(v), "body", P::LocalPosition, 1), 0.3f) << v;
}
