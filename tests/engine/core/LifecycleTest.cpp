/*
 * Records the callbacks that components receive and checks their order as objects are created,
 * switched on and off, stepped and destroyed. Recorder components append to one shared journal,
 * which tests that read it clear at the start and often again between steps. HeadlessRunner
 * advances the scene by frames, which is when Start, Update and the end-of-frame removal happen,
 * while Awake, OnEnable and OnDisable can come straight from the call that creates or switches an
 * object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes "id.Callback" for the callbacks it overrides, so one journal can hold the interleaved
// order of several components.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string name) : id(std::move(name)) {}
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

// Reads its partner at creation: the partner's fields must already be set when it wakes.
struct Reader : Component {
    // Still -1 if Awake never ran, and -2 if it ran but found no Recorder, so a failure tells
    // which of the two happened.
    int seen = -1;
    void Awake() override {
        auto* r = FindObjectOfType<Recorder>();
        seen = r ? static_cast<int>(r->id.size()) : -2;
    }
};

// The child is created through the root's own scene and under its transform, so it belongs to the
// same tree and wakes with it.
Template TwoLevelTemplate() {
    return Template("tree", [](GameObject& root) {
        root.AddComponent<Recorder>("root");
        GameObject& child = root.scene().CreateGameObject("child", &root.transform());
        child.AddComponent<Recorder>("child");
    });
}

// Gives the journal's size for an entry that is absent. A missing entry therefore compares as
// later than one that is present, and equality with journal.size() means the callback was not
// recorded.
size_t IndexOf(const std::string& entry) {
    for (size_t i = 0; i < journal.size(); ++i)
        if (journal[i] == entry) return i;
    return journal.size();
}

}  // namespace

TEST(Lifecycle, TemplateTreeWakesWholeBeforeAnyStartAndStartPrecedesUpdate) {
    journal.clear();
    Scene scene;
    scene.Instantiate(TwoLevelTemplate(), glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    // Awake and OnEnable of the whole tree at creation, nothing else yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    HeadlessRunner runner(scene);
    // Two frames, so that Start can be seen to run once while Update runs twice. The first frame
    // does both, Start before Update.
    runner.Step(2);
    EXPECT_LT(IndexOf("child.Awake"), IndexOf("root.Start"));
    EXPECT_LT(IndexOf("root.Start"), IndexOf("root.Update"));
    EXPECT_LT(IndexOf("child.Start"), IndexOf("child.Update"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "root.Start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "root.Update"), 2);
}

TEST(Lifecycle, BuildBatchSetsFieldsBeforeAwake) {
    journal.clear();
    Scene scene;
    Reader* reader = nullptr;
    // Waking is held back until the whole lambda has run. The reader is created first, yet its
    // Awake finds the recorder and reads the length of "abcd", 4; a wake-up right at AddComponent
    // would have come before the recorder existed.
    scene.Build([&] {
        reader = &scene.CreateGameObject("reader").AddComponent<Reader>();
        auto& rec = scene.CreateGameObject("rec").AddComponent<Recorder>("x");
        rec.id = "abcd";  // set after AddComponent, still before anyone wakes
    });
    EXPECT_EQ(reader->seen, 4);
}

TEST(Lifecycle, ActivationChangesCallEnableAndDisableDownTheTree) {
    journal.clear();
    Scene scene;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    scene.Build([&] {
        parent = &scene.CreateGameObject("p");
        parent->AddComponent<Recorder>("p");
        child = &scene.CreateGameObject("c", &parent->transform());
        child->AddComponent<Recorder>("c");
        // Switched off inside the batch, before anything wakes, so the child ends the batch
        // without its Awake.
        child->SetActive(false);
    });
    EXPECT_EQ(IndexOf("c.Awake"), journal.size()) << "an inactive object does not wake";
    journal.clear();
    parent->SetActive(false);
    // The child has nothing to report here: it was not enabled before, so there is no OnDisable
    // for it.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable"}));
    journal.clear();
    child->SetActive(true);  // still inside an inactive parent
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    // The child's delayed Awake arrives when its whole chain of parents is active for the first
    // time. The parent woke earlier and gets only OnEnable again.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnEnable", "c.Awake", "c.OnEnable"}));
    journal.clear();
    child->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsReadNullAfter) {
    journal.clear();
    Scene scene;
    HeadlessRunner runner(scene);
    GameObject& go = scene.CreateGameObject("victim");
    // Refs to the component and to its object are both kept, because destroying the object must
    // clear both.
    Ref<Recorder> ref = go.AddComponent<Recorder>("v");
    Ref<GameObject> goRef = go;

    // Destroys its target from inside Update, in the middle of a frame, to show that the target
    // outlives the call.
    struct Killer : Component {
        Ref<GameObject> target;
        bool sawAfterDestroy = false;
        void Update() override {
            if (!target) return;
            scene().Destroy(*target);
            sawAfterDestroy = static_cast<bool>(target);  // still there for the rest of the frame
        }
    };
    auto& killer = scene.CreateGameObject("killer").AddComponent<Killer>();
    killer.target = goRef;
    runner.Step();
    EXPECT_TRUE(killer.sawAfterDestroy);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(ref);
    EXPECT_LT(IndexOf("v.OnDisable"), IndexOf("v.OnDestroy"));
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
}

TEST(Lifecycle, DelayedDestroyWaitsGameTime) {
    Scene scene;
    HeadlessRunner runner(scene);
    // Half speed makes one second of game time last two seconds of stepping. After 1.9 seconds
    // 0.95 has passed and the object remains; after 2.1 it is 1.05 and the object is gone.
    scene.time().timeScale = 0.5f;
    Ref<GameObject> go = scene.CreateGameObject("later");
    scene.Destroy(*go, 1.0f);
    runner.StepSeconds(1.9);
    EXPECT_TRUE(go);
    runner.StepSeconds(0.2);
    EXPECT_FALSE(go);
}

TEST(Lifecycle, FindByTypeFollowsHierarchyOrderAndSkipsInactiveUnlessAsked) {
    Scene scene;
    GameObject& a = scene.CreateGameObject("a");
    GameObject& b = scene.CreateGameObject("b");
    GameObject& a1 = scene.CreateGameObject("a1", &a.transform());
    auto& rb = b.AddComponent<Recorder>("b");
    auto& ra1 = a1.AddComponent<Recorder>("a1");
    // Hierarchy order is a, a1, b, so a1's recorder comes first although b's was added earlier and
    // b was created before a1.
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &ra1);
    a.SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &rb);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(true), &ra1);
    // The search begins at the object itself, so a1 finds its own recorder.
    EXPECT_EQ(a1.GetComponentInParent<Recorder>(true), &ra1);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 2u);
    // Lookup by name under a transform still reaches the child while its parent is inactive.
    EXPECT_EQ(a.transform().Find("a1"), &a1.transform());
}
