#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameStats.hpp"
#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"

using namespace engine;

namespace {

std::vector<std::string> visits;

struct Updater : Component {
    std::string id;
    explicit Updater(std::string name) : id(std::move(name)) {}
    void Update() override { visits.push_back(id); }
};

struct Late : Component {
    void LateUpdate() override { visits.push_back("late"); }
};

struct Fixed : Component {
    void FixedUpdate() override { visits.push_back("fixed"); }
};

struct Plain : Component {
    void Awake() override {}
};

// Switches a partner on or off from its own Update.
struct Switcher : Component {
    Ref<Component> partner;
    bool on = true;
    void Update() override {
        visits.push_back("switcher");
        if (partner) partner->SetEnabled(on);
    }
};

std::vector<std::string> OneFrame(Scene& scene) {
    visits.clear();
    scene.RunFrame(1.0f / 60.0f);
    return visits;
}

}  // namespace

// The passes follow each change of a component's state; a component without the phase is never listed.
TEST(FrameLoop, PassListsFollowCreateEnableDisableDestroy) {
    Scene scene;
    GameObject& a = scene.CreateGameObject("a");
    Updater& first = a.AddComponent<Updater>("first");
    a.AddComponent<Plain>();
    GameObject& b = scene.CreateGameObject("b");
    Updater& second = b.AddComponent<Updater>("second");
    b.AddComponent<Late>();
    b.AddComponent<Fixed>();
    GameObject& child = scene.CreateGameObject("child", &b.transform());
    child.AddComponent<Updater>("child");

    struct Step {
        const char* what;
        std::function<void()> change;
        std::size_t updates, lates, fixeds;
        std::vector<std::string> frame;  // Update, LateUpdate (and FixedUpdate, when a step falls) calls
    };
    const std::vector<Step> steps = {
        {"created", [] {}, 3, 1, 1, {"first", "second", "child", "late"}},
        {"first disabled", [&] { first.SetEnabled(false); }, 2, 1, 1, {"second", "child", "late"}},
        {"first enabled again, in its place", [&] { first.SetEnabled(true); }, 3, 1, 1,
         {"first", "second", "child", "late"}},
        {"b deactivated takes its child", [&] { b.SetActive(false); }, 1, 0, 0, {"first"}},
        {"b active again", [&] { b.SetActive(true); }, 3, 1, 1, {"first", "second", "child", "late"}},
        // Skipped at once; it leaves the list when the frame ends.
        {"second destroyed", [&] { scene.Destroy(second); }, 2, 1, 1, {"first", "child", "late"}},
        {"the frame after", [] {}, 2, 1, 1, {"first", "child", "late"}},
        // An object goes at the end of the frame: its components still run in it.
        {"b destroyed with its child", [&] { scene.Destroy(b); }, 1, 0, 0, {"first", "child", "late"}},
        {"the frame after", [] {}, 1, 0, 0, {"first"}},
    };
    scene.time().fixedDeltaTime = 0.0f;  // no fixed steps: the frames' calls are Update and LateUpdate
    for (const Step& step : steps) {
        step.change();
        const std::vector<std::string> frame = OneFrame(scene);
        EXPECT_EQ(frame, step.frame) << step.what;
        EXPECT_EQ(scene.updateCount(), step.updates) << step.what;
        EXPECT_EQ(scene.lateUpdateCount(), step.lates) << step.what;
        EXPECT_EQ(scene.fixedUpdateCount(), step.fixeds) << step.what;
    }
}

TEST(FrameLoop, FixedUpdatePassRunsEachStep) {
    Scene scene;
    scene.time().fixedDeltaTime = 1.0f / 120.0f;
    scene.CreateGameObject("f").AddComponent<Fixed>();
    scene.RunFrame(1.0f / 60.0f);  // starts it
    const std::vector<std::string> frame = OneFrame(scene);
    EXPECT_EQ(frame, (std::vector<std::string>{"fixed", "fixed"}));
}

// As one walk over every component in creation order: a component switched on by an earlier one is
// visited in the same pass, one switched on by a later one in the next.
TEST(FrameLoop, EnabledDuringThePassKeepsCreationOrder) {
    for (bool partnerFirst : {false, true}) {
        Scene scene;
        scene.time().fixedDeltaTime = 0.0f;
        Updater* partner = nullptr;
        Switcher* switcher = nullptr;
        if (partnerFirst) partner = &scene.CreateGameObject("p").AddComponent<Updater>("partner");
        switcher = &scene.CreateGameObject("s").AddComponent<Switcher>();
        if (!partnerFirst) partner = &scene.CreateGameObject("p").AddComponent<Updater>("partner");
        switcher->partner = partner;
        OneFrame(scene);  // both start
        switcher->on = false;
        OneFrame(scene);
        switcher->on = true;
        const std::vector<std::string> frame = OneFrame(scene);
        if (partnerFirst)
            EXPECT_EQ(frame, (std::vector<std::string>{"switcher"}));
        else
            EXPECT_EQ(frame, (std::vector<std::string>{"switcher", "partner"}));
        EXPECT_EQ(OneFrame(scene).size(), 2u);
    }
}

// Removing a big tree and building another keeps the scene's bookkeeping right: the objects list,
// handles, and the passes (a level change).
TEST(FrameLoop, LevelTreeRemovedAndRebuiltInOneFrame) {
    Scene scene;
    scene.time().fixedDeltaTime = 0.0f;
    scene.CreateGameObject("keeper").AddComponent<Updater>("keeper");
    auto build = [&](const char* name) {
        GameObject* root = nullptr;
        scene.Build([&] {
            root = &scene.CreateGameObject(name);
            for (int i = 0; i < 200; ++i) {
                GameObject& row = scene.CreateGameObject("row", &root->transform());
                for (int j = 0; j < 5; ++j) scene.CreateGameObject("seat", &row.transform()).AddComponent<Plain>();
                if (i % 50 == 0) row.AddComponent<Updater>(name);
            }
        });
        return root;
    };
    GameObject* old = build("old");
    EXPECT_EQ(scene.objectCount(), 1u + 1 + 200 * 6);
    Ref<GameObject> oldRef(old);
    OneFrame(scene);
    scene.Destroy(*old);
    build("new");
    OneFrame(scene);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(scene.objectCount(), 1u + 1 + 200 * 6);
    EXPECT_EQ(scene.updateCount(), 1u + 4);
    EXPECT_EQ(OneFrame(scene), (std::vector<std::string>{"keeper", "new", "new", "new", "new"}));
}

TEST(FrameLoop, FrameStatsRecordEachFrameAndSumUpAsJson) {
    Scene scene;
    FrameStats stats(16);
    scene.SetFrameStats(&stats);
    stats.renderCounts = [](int& draws, long long& triangles) {
        draws = 7;
        triangles = 1200;
    };
    HeadlessRunner runner(scene);
    runner.Step(10);
    ASSERT_EQ(stats.frames(), 10u);
    for (const FrameStats::Frame& f : stats.recorded()) {
        EXPECT_GE(f.frameMs, f.physicsMs + f.renderMs);
        EXPECT_EQ(f.drawCalls, 7);
    }
    const std::string json = stats.ToJson();
    EXPECT_EQ(json.rfind("{\"frames\":10,\"frame_ms\":{\"p50\":", 0), 0u) << json;
    for (const char* key : {"\"logic_ms\":{", "\"physics_ms\":{", "\"render_ms\":{", "\"p95\":", "\"p99\":",
                            "\"max\":", "\"draw_calls\":{\"p50\":7,\"max\":7}", "\"triangles\":{\"p50\":1200,\"max\":1200}"})
        EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
}
