/*
 * Checks the animated parts of the in-game display through a running scene: the screen flashes,
 * the fever pop, the level bar and the money counter. Each test starts the scene, triggers an
 * effect directly and steps a known number of frames before reading colours, scales or positions.
 * Sixty frames make a second here. Effects triggered again while they run must start over, not
 * continue or add up.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/ui/Image.hpp"
#include "game/core/GameUI.hpp"
#include "game/ui/AppearAnimScript.hpp"
#include "game/ui/FeverGainUI.hpp"
#include "game/ui/Flash.hpp"
#include "game/ui/FlashUI.hpp"
#include "game/ui/LevelBarUI.hpp"
#include "game/ui/MoneyUI.hpp"
#include "support/GameSceneFixture.hpp"

namespace huck {
namespace {

using huck_test::GameSceneRun;

class HudTest : public huck_test::TempDataFolder {};

// Colours come out of float blending, so they are compared by distance and not for equality.
bool Near(const glm::vec4& a, const glm::vec4& b) { return glm::distance(a, b) < 1e-4f; }

TEST_F(HudTest, AFlashFadesOverItsTimerAndHidesOnTheNextFrame) {
    GameSceneRun run{*services};
    run.Start();
    FlashUI& flashes = *run.ui->flashUI;
    // Both flashes use the same component, so one body checks them and only the call that shows
    // them differs.
    for (engine::GameObject* object : {flashes.flash.Get(), flashes.blackFlash.Get()}) {
        SCOPED_TRACE(object->name);
        Flash& fade = *object->GetComponent<Flash>();
        // With no pause the fade starts at once, and 0.3 s makes 18 frames. Nine frames therefore
        // land on the even mix of start and finish colour.
        fade.flashPause = 0.0f;
        fade.flashTimer = 0.3f;
        const engine::Image& image = *fade.flash;
        if (object == flashes.flash.Get())
            flashes.Flash();
        else
            flashes.BlackFlash();
        ASSERT_TRUE(object->activeSelf());
        EXPECT_TRUE(Near(image.color, fade.startColor));
        run.Step(9);  // half way
        EXPECT_TRUE(Near(image.color, glm::mix(fade.startColor, fade.finishColor, 0.5f)));
        // Shown again while fading: the fade starts over from the start colour.
        if (object == flashes.flash.Get())
            flashes.Flash();
        else
            flashes.BlackFlash();
        EXPECT_TRUE(Near(image.color, fade.startColor));
        run.Step(18);  // 0.3 s after the second show
        EXPECT_TRUE(object->activeSelf());
        EXPECT_TRUE(Near(image.color, fade.finishColor));
        // The finish colour is still shown for one frame; the object goes inactive on the step
        // after it.
        run.Step();
        EXPECT_FALSE(object->activeSelf());
    }
}

TEST_F(HudTest, ARiskyPassDuringAPopRestartsItAndAFeverReleaseEndsIt) {
    GameSceneRun run{*services};
    run.Start();
    FeverGainUI& fever = *run.ui->feverGainUI;
    engine::Transform& pop = fever.feverPopObject->transform();
    // The resting scale is the reference for all checks: a pop jumps to about 1.1 times it and
    // shrinks back.
    const float rest = fever.startPopUpScale.x;
    fever.PopUpFever();
    EXPECT_NEAR(pop.localScale().x, rest * 1.1f, rest * 0.01f);  // one frame into it
    run.Step(9);
    const float halfway = pop.localScale().x;
    EXPECT_LT(halfway, rest * 1.07f);
    EXPECT_GT(halfway, rest);
    fever.PopUpFever();
    // A restart jumps back up to the peak. Scaling up from the half-way size instead would
    // overshoot it.
    EXPECT_GT(pop.localScale().x, halfway);
    EXPECT_NEAR(pop.localScale().x, rest * 1.1f, rest * 0.01f);
    run.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(pop.localScale().x, rest);
    EXPECT_FALSE(fever.isPopping());

    fever.PopUpFever();
    run.Step(3);
    // GainToOn cuts the pop off after three frames. The scale must return to rest at once, or the
    // object would stay enlarged.
    fever.GainToOn();
    EXPECT_FLOAT_EQ(pop.localScale().x, rest);
    EXPECT_FALSE(fever.isPopping());
    EXPECT_FLOAT_EQ(fever.blueCircle->fillAmount, 1.0f);
}

// The marker lies on the line between the two end points, at the same fraction as the stripe's
// fill; 0.5 is their midpoint.
TEST_F(HudTest, TheLevelBarMarkerSitsWhereTheProgressSays) {
    GameSceneRun run{*services};
    run.Start();
    LevelBarUI& bar = *run.ui->levelBarUI;
    const glm::vec3 from = bar.startPoint->localPosition(), to = bar.finishPoint->localPosition();
    bar.UpdateProgress(0.5f);
    EXPECT_FLOAT_EQ(bar.progressStripe->fillAmount, 0.5f);
    EXPECT_NEAR(glm::distance(bar.frisbee->localPosition(), (from + to) * 0.5f), 0.0f, 1e-3f);
    bar.UpdateProgress(-0.4f);  // the disc pushed back behind the start
    EXPECT_FLOAT_EQ(bar.progressStripe->fillAmount, 0.0f);
    EXPECT_NEAR(glm::distance(bar.frisbee->localPosition(), from), 0.0f, 1e-3f);
    bar.UpdateProgress(0.7f);
    // Passing the level fills the stripe but does not move the marker, which stays at 0.7.
    bar.LevelPassed();
    EXPECT_FLOAT_EQ(bar.progressStripe->fillAmount, 1.0f);
    EXPECT_NEAR(glm::distance(bar.frisbee->localPosition(), glm::mix(from, to, 0.7f)), 0.0f, 1e-3f);
}

TEST_F(HudTest, TheMoneyCounterPopsFromNothingAgainOnEveryChange) {
    GameSceneRun::SaveLevel(*services, 11);  // the start screen shows the counter
    GameSceneRun run{*services};
    run.Start();
    MoneyUI& money = *run.ui->moneyUI;
    AppearAnimScript& pop = *money.moneyPopUp;
    // The first stage starts from this factor, so zero makes the restart visible as a scale of
    // exactly 0.
    pop.appearScaleModifierStage0 = 0.0f;
    // Lets any pop from opening the screen finish first.
    run.StepSeconds(1.0);
    EXPECT_FALSE(pop.isAnimating());
    const glm::vec3 rest = pop.startScale;
    run.data->SetMoney(40);
    // SetMoney changes the amount; this call brings the text up to date and starts the pop.
    money.UpdateMoneyCount();
    EXPECT_EQ(money.moneyText->text, "$40");
    EXPECT_FLOAT_EQ(pop.transform().localScale().x, 0.0f);
    run.Step(6);
    EXPECT_GT(pop.transform().localScale().x, 0.0f);
    run.data->SetMoney(90);
    money.UpdateMoneyCount();
    EXPECT_EQ(money.moneyText->text, "$90");
    EXPECT_FLOAT_EQ(pop.transform().localScale().x, 0.0f);  // from nothing again
    run.StepSeconds(1.0);
    EXPECT_FALSE(pop.isAnimating());
    // The pop ends at the resting scale times the last stage's factor, with nothing carried over
    // from the interrupted one.
    EXPECT_FLOAT_EQ(pop.transform().localScale().x, rest.x * pop.appearScaleModifierStage2);
}

}  // namespace
}  // namespace huck
