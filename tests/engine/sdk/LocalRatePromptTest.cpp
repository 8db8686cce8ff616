/*
 * Checks when the rating dialog may appear, using a fixed clock that the tests move forward by
 * hand. A successful show stamps the time in the prefs, and later shows are measured against that
 * stamp, even by a new prompt object. An open dialog blocks another until it is answered, and the
 * answer decides whether the prompt may ever return.
 */
#include "engine/sdk/LocalRatePrompt.hpp"

#include "engine/device/LocalClock.hpp"
#include "engine/device/Prefs.hpp"
#include "support/TempDataFolder.hpp"

namespace {

using engine::LocalClock;
using engine::LocalRatePrompt;
using engine::RatePromptAnswer;

// Seconds in a day, 86400, kept as a double so that steps such as 2.5 days can be written
// directly.
constexpr double DAY = 24 * 60 * 60;

class LocalRatePromptTest : public huck_test::TempDataFolder {
protected:
    void SetUp() override {
        // The base set-up must come first, since the clock is reached through services.
        TempDataFolder::SetUp();
        services->clock().SetFixedForTests(engine::LocalDateTime{2026, 2, 27, 22, 0, 0, 0});
    }
};

TEST_F(LocalRatePromptTest, AppearsAtMostOnceEveryThreeDays) {
    LocalRatePrompt prompt(services->prefs(), services->clock());
    ASSERT_TRUE(prompt.Show());
    EXPECT_TRUE(prompt.IsDialogRequested());
    prompt.Answer(RatePromptAnswer::Later);
    EXPECT_FALSE(prompt.IsDialogRequested());

    struct Step {
        double advanceSeconds;
        bool shows;
    };
    // Across a month end, measured from the last time it appeared.
    const Step steps[] = {
        {1 * DAY, false}, {2 * DAY - 1, false}, {1, true}, {2.5 * DAY, false}, {0.5 * DAY, true}};
    for (const Step& step : steps) {
        services->clock().AdvanceFixedSeconds(step.advanceSeconds);
        SCOPED_TRACE(testing::Message() << "at " << services->clock().Now().month << "-" << services->clock().Now().day
                                        << " " << services->clock().Now().hour << ":" << services->clock().Now().minute);
        // Asked before Show, because a successful Show moves the stamp and the conditions would
        // then no longer hold.
        EXPECT_EQ(prompt.ConditionsMet(), step.shows);
        EXPECT_EQ(prompt.Show(), step.shows);
        // Closes the dialog, so that the next step is refused or allowed by the elapsed time and
        // not by a dialog still open.
        if (step.shows) prompt.Answer(RatePromptAnswer::Later);
    }
    // The first showing plus the two steps that allow one; refused calls are not counted.
    EXPECT_EQ(prompt.dialogRequestCount(), 3);
}

TEST_F(LocalRatePromptTest, TheLastShowingIsOnDiskForTheNextStart) {
    // The temporary prompt is gone after this line and was never answered, so the stamp must be
    // saved by the showing itself.
    ASSERT_TRUE(LocalRatePrompt(services->prefs(), services->clock()).Show());
    // A second Prefs object reads the file afresh, which proves that the stamp was written out and
    // not just held in memory.
    const engine::Prefs onDisk(root + "/prefs.json");
    EXPECT_FALSE(onDisk.GetString(LocalRatePrompt::LAST_SHOWN_KEY).empty());

    services->clock().AdvanceFixedSeconds(DAY);
    EXPECT_FALSE(LocalRatePrompt(services->prefs(), services->clock()).Show());
    // One day plus two make three since the first showing. The refused attempt in between must not
    // have moved the stamp, or only two days would have passed.
    services->clock().AdvanceFixedSeconds(2 * DAY);
    EXPECT_TRUE(LocalRatePrompt(services->prefs(), services->clock()).Show());
}

TEST_F(LocalRatePromptTest, RateOrNeverStopsItForGoodAndLaterDoesNot) {
    for (const RatePromptAnswer answer :
         {RatePromptAnswer::Rate, RatePromptAnswer::Never, RatePromptAnswer::Later}) {
        // Clears the stamp and the finished mark of the previous answer, both of which would
        // otherwise decide this round's first show.
        services->prefs().DeleteKey(LocalRatePrompt::LAST_SHOWN_KEY);
        services->prefs().DeleteKey(LocalRatePrompt::FINISHED_KEY);
        LocalRatePrompt prompt(services->prefs(), services->clock());
        ASSERT_TRUE(prompt.Show());
        prompt.Answer(answer);
        // Ten times the three-day wait, so a refusal can only come from the answer given.
        services->clock().AdvanceFixedSeconds(30 * DAY);
        EXPECT_EQ(prompt.Show(), answer == RatePromptAnswer::Later) << static_cast<int>(answer);
    }
}

// A stamp that cannot be used counts as no stamp. If a future one were taken at its word, the
// prompt would stay away until the clock had caught up with it.
TEST_F(LocalRatePromptTest, AStampThatIsNotATimeOrLiesInTheFutureDoesNotHoldItOff) {
    const double future = 1e12;
    for (const std::string& stamp :
         {std::string("yesterday"), std::string("12abc"), std::to_string(future)}) {
        services->prefs().SetString(LocalRatePrompt::LAST_SHOWN_KEY, stamp);
        // The dialog is left unanswered in each round, so a new prompt is needed for the next
        // stamp.
        LocalRatePrompt prompt(services->prefs(), services->clock());
        EXPECT_TRUE(prompt.Show()) << stamp;
    }
}

TEST_F(LocalRatePromptTest, AShowingDialogIsNotRaisedTwice) {
    LocalRatePrompt prompt(services->prefs(), services->clock());
    ASSERT_TRUE(prompt.Show());
    EXPECT_FALSE(prompt.Show());
    EXPECT_EQ(prompt.dialogRequestCount(), 1);
}

}  // namespace
