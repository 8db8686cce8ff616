/*
 * Follows floating words from spawning to removal: the rise, the fade, the minimum distance
 * between words and the safe area of the screen. Each test instantiates the template through Spawn
 * and steps frames, because the word takes its text, rises and is placed during its first frame.
 * Spawn returns a Ref that turns false once the object is destroyed, and the tests use this to see
 * that a word has gone. The hub's CurrentPerfectWords must gain the word and lose it again.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/playfield/PerfectWord.hpp"
#include "game/playfield/ThrowPrefabs.hpp"
#include "support/HubTest.hpp"

using namespace huck;

namespace {

class PerfectWordTest : public huck_test::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        hub->Step();
    }
    engine::Ref<PerfectWord> Spawn(const glm::vec3& at) {
        engine::GameObject& o = hub->scene.Instantiate(word, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return o.GetComponent<PerfectWord>();
    }

    engine::Template word = ThrowPrefabs::PerfectWordTemplate();
};

}  // namespace

TEST_F(PerfectWordTest, RisesShowsAWordFadesInAndOutThenGoes) {
    engine::Ref<PerfectWord> w = Spawn({1.0f, 0.0f, 4.0f});
    hub->Step();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->transform().position(), glm::vec3(1.0f, 5.0f, 4.0f));
    EXPECT_NE(std::find(w->words.begin(), w->words.end(), w->textMesh->text), w->words.end());
    ASSERT_EQ(hub->data->CurrentPerfectWords.size(), 1u);
    hub->runner->StepSeconds(0.5);
    EXPECT_EQ(w->textMesh->color, w->appearColor);
    hub->runner->StepSeconds(0.5);
    ASSERT_TRUE(w);
    // One second after its first frame the word is already fading out; the next 0.3 s takes it
    // past the end of its life.
    EXPECT_LT(w->textMesh->color.a, 1.0f);
    hub->runner->StepSeconds(0.3);
    EXPECT_FALSE(w) << "gone after about 1.2 s";
    EXPECT_TRUE(hub->data->CurrentPerfectWords.empty());
}

TEST_F(PerfectWordTest, AWordTooCloseToAShownOneIsRemovedAtTheEndOfItsFirstFrame) {
    engine::Ref<PerfectWord> first = Spawn({0.0f, 0.0f, 0.0f});
    hub->Step();
    // The first word has risen by 5; a new word is measured from where it appears, before rising.
    engine::Ref<PerfectWord> near = Spawn({0.0f, 4.5f, 0.0f});
    // Measured from the first word at height 5, the word at 4.5 is 0.5 away and goes, while this
    // one is 2 away and stays. The word already on show is never the one removed.
    engine::Ref<PerfectWord> far = Spawn({0.0f, 3.0f, 0.0f});
    hub->Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
}

TEST_F(PerfectWordTest, AWordNearAScreenEdgeIsMovedInsideTheSafeAreaAndKeptThereAsTheCameraMoves) {
    engine::Camera* camera = nullptr;
    hub->scene.Build([&] { camera = &hub->scene.CreateGameObject("Camera").AddComponent<engine::Camera>(); });
    word = ThrowPrefabs::PerfectWordTemplate();
    const float width = static_cast<float>(camera->pixelWidth());
    const float height = static_cast<float>(camera->pixelHeight());
    // The screen's edges at a depth of 12, where the risen words stand.
    const float depth = 12.0f;
    const glm::vec3 bottomLeft = camera->ScreenToWorldPoint({0.0f, 0.0f, depth});
    const glm::vec3 topRight = camera->ScreenToWorldPoint({width, height, depth});
    const glm::vec3 middle = 0.5f * (bottomLeft + topRight);
    // Taken off each spawn point so that the word ends its first frame exactly at the chosen
    // place.
    const glm::vec3 rise{0.0f, 5.0f, 0.0f};

    // The text's visible ends on screen: its centre +- half its laid-out width with the outline.
    const auto ends = [&](const PerfectWord& w) {
        const engine::TextMesh& text = *w.textMesh;
        const float half = 0.5f * engine::Font::Of(hub->scene)->MeasureWidth(text.text, text.fontSize) +
                           text.outlineWidth * text.fontSize;
        const glm::vec3 at = text.transform().position();
        const glm::vec3 right = camera->transform().right();
        const float a = camera->WorldToScreenPoint(at - right * half).x;
        const float b = camera->WorldToScreenPoint(at + right * half).x;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto expectInside = [&](const PerfectWord& w) {
        // The margin is a fraction of the screen's width and is used for the vertical limits too.
        // Horizontally the outlined ends of the text are tested, with half a pixel of tolerance;
        // vertically just its centre.
        const float margin = w.safeAreaMargin * width;
        const auto [left, right] = ends(w);
        EXPECT_GE(left, margin - 0.5f) << w.textMesh->text;
        EXPECT_LE(right, width - margin + 0.5f) << w.textMesh->text;
        const float y = camera->WorldToScreenPoint(w.textMesh->transform().position()).y;
        EXPECT_GT(y, margin);
        EXPECT_LT(y, height - margin);
    };

    struct Case {
        const char* name;
        glm::vec3 risenAt;
    };
    const Case cases[] = {
        {"left edge", {bottomLeft.x, middle.y, depth}},
        {"right edge", {topRight.x, middle.y, depth}},
        {"top right corner", {topRight.x, topRight.y, depth}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<PerfectWord> w = Spawn(c.risenAt - rise);
        // The list is replaced before the first frame, when the word picks its text, so the width
        // under test is known.
        w->words = {"CLOSE ONE!"};
        hub->Step();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->transform().position(), c.risenAt) << "the word itself stands where it rose";
        expectInside(*w);
        // Outlasts the word's life of about 1.2 s, so the next case starts without another word
        // nearby.
        hub->runner->StepSeconds(1.5);
        ASSERT_FALSE(w);
    }

    // A word well inside stays on its spot; when the camera turns away it follows inside the edge.
    engine::Ref<PerfectWord> w = Spawn(middle - rise);
    w->words = {"NICE!"};
    hub->Step();
    // Exact equality: a text that already fits must not be nudged at all.
    EXPECT_EQ(w->textMesh->transform().position(), middle);
    // Moving the camera left by half the visible width puts the word's spot at the right edge of
    // the screen, where half the text would hang outside unless it is moved again after its first
    // frame.
    camera->transform().SetPosition({middle.x - (topRight.x - bottomLeft.x) * 0.5f, 0.0f, 0.0f});
    hub->Step(2);
    ASSERT_TRUE(w);
    expectInside(*w);
}
