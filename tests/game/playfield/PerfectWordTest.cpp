#include <gtest/gtest.h>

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
    engine::Ref<PerfectWord> far = Spawn({0.0f, 3.0f, 0.0f});
    hub->Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
}
