/*
 * Queues raw events on an Input and calls BeginFrame to turn them into the state a frame sees.
 * Down and up answers last for one frame, while held state lasts until the release is applied.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"

using namespace engine;

TEST(Input, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    Input in;
    in.QueuePointerDown({10, 20});
    in.QueuePointerMove({15, 25});
    // Queued in the same frame as the press, yet the release is held back until the second
    // BeginFrame; otherwise the press would never be seen as held.
    in.QueuePointerUp({15, 25});
    in.BeginFrame();
    EXPECT_TRUE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointer());
    EXPECT_FALSE(in.GetPointerUp());
    // The move is applied in the first frame, so the position is already (15, 25), not the (10,
    // 20) of the press.
    EXPECT_EQ(in.pointerPosition(), glm::vec2(15, 25));
    in.BeginFrame();
    EXPECT_FALSE(in.GetPointerDown());
    EXPECT_FALSE(in.GetPointer());
    EXPECT_TRUE(in.GetPointerUp());
    in.BeginFrame();
    EXPECT_FALSE(in.GetPointerUp());
}

TEST(Input, KeysAndText) {
    Input in;
    in.QueueKeyDown(KeyCode::Q);
    in.QueueText("hé");
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(in.GetKey(KeyCode::Q));
    EXPECT_EQ(in.inputString(), "hé");
    // Nothing new is queued: the key stays held, but its down edge and the typed text are gone.
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(in.GetKey(KeyCode::Q));
    EXPECT_TRUE(in.inputString().empty());
    in.QueueKeyUp(KeyCode::Q);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Q));
    EXPECT_FALSE(in.GetKey(KeyCode::Q));
}

TEST(Input, TakenEventsLeaveTheQueueInOrderAndAreNotApplied) {
    Input in;
    in.QueuePointerDown({10, 20});
    in.QueueText("a");
    in.QueuePointerUp({12, 20});
    // Taking the events empties the queue, so the BeginFrame below has no press or text to apply.
    const std::vector<InputEvent> taken = in.TakeQueued();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(taken[1].text, "a");
    EXPECT_EQ(taken[2].position, glm::vec2(12, 20));
    in.BeginFrame();
    EXPECT_FALSE(in.GetPointerDown());
    EXPECT_TRUE(in.inputString().empty());
    EXPECT_TRUE(in.TakeQueued().empty());
}
