/*
 * Fires an event whose listeners note their calls, and compares the notes with the expected order.
 * The first test changes the listener list from inside a call and fires twice, since a change may
 * show in the running firing, in the next, or in both. The second checks argument passing,
 * counting and removal by id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.hpp"

namespace {

using engine::Event;

// Listeners that change the list while the event fires: the calls of that firing and of the next.
TEST(EventTest, ListenersChangingTheListWhileItFires) {
    // A removal counts at once: when 0 removes 2, the first firing already stops at {0, 1}. An
    // addition waits: the new listener 3 is first called in the second firing. Removing an earlier
    // or the current listener must not make the loop skip the one after it.
    struct Case {
        const char* name;
        int actor;    // the listener (0..2) that changes the list on its call
        char change;  // 'r': removes `target`, 'a': adds a listener named 3
        int target;
        std::vector<int> first;
        std::vector<int> second;
    };
    const std::vector<Case> cases = {
        {"removes itself", 1, 'r', 1, {0, 1, 2}, {0, 2}},
        {"removes a later one", 0, 'r', 2, {0, 1}, {0, 1}},
        {"removes an earlier one", 2, 'r', 0, {0, 1, 2}, {1, 2}},
        {"removes the next one", 1, 'r', 2, {0, 1}, {0, 1}},
        {"the first removes itself", 0, 'r', 0, {0, 1, 2}, {1, 2}},
        {"adds one", 1, 'a', 0, {0, 1, 2}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<int> event;
        std::vector<int> calls;
        // Filled as the listeners are added and captured by reference, so by the time of Invoke a
        // listener can look up the id of one added after it.
        std::vector<int> ids(3);
        bool changed = false;
        for (int n = 0; n < 3; ++n) {
            ids[n] = event.AddListener([&, n](int) {
                calls.push_back(n);
                // Limits the change to one per case, so the second firing runs on a settled list.
                if (n != c.actor || changed) return;
                changed = true;
                if (c.change == 'r')
                    event.RemoveListener(ids[c.target]);
                else
                    event.AddListener([&](int) { calls.push_back(3); });
            });
        }
        event.Invoke(0);
        EXPECT_EQ(calls, c.first);
        calls.clear();
        event.Invoke(0);
        EXPECT_EQ(calls, c.second);
    }
}

TEST(EventTest, PassesItsArgumentsAndCountsListeners) {
    Event<const std::string&, int> event;
    std::string seen;
    const int id = event.AddListener([&](const std::string& s, int n) { seen += s + std::to_string(n); });
    event.AddListener([&](const std::string& s, int) { seen += s; });
    EXPECT_EQ(event.listenerCount(), 2);
    event.Invoke("a", 1);
    EXPECT_EQ(seen, "a1a");
    event.RemoveListener(id);
    event.RemoveListener(id);  // a second removal is harmless
    EXPECT_EQ(event.listenerCount(), 1);
    event.RemoveAllListeners();
    event.Invoke("b", 2);
    EXPECT_EQ(seen, "a1a");
    EXPECT_EQ(event.listenerCount(), 0);
}

}  // namespace
