/*
 * Checks which observers a post reaches, in what order and with what object, and what happens when
 * an observer changes the list while a post is under way.
 */
#include "engine/base/Ref.h"
#include "engine/director/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::NotificationCenter;
using engine::Ref;

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    void observe(Ref* target, const std::string& name, const std::string& label) {
        // The label is copied into the callback, which outlives this call. Comparing addresses
        // tells a post with the payload from one without an object.
        center.addObserver(target, name, [this, label](Ref* object) {
            log.push_back(label + (object == &payload ? "+payload" : ""));
        });
    }

    NotificationCenter center;
    Ref a, b, c, payload;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(NotificationCenterTest, PostReachesTheObserversOfTheNameInOrderWithTheObject) {
    observe(&b, "event_come_to_foreground", "b");
    observe(&a, "event_come_to_foreground", "a");
    observe(&c, "other", "c");
    center.post("event_come_to_foreground", &payload);
    center.post("event_come_to_foreground");
    EXPECT_EQ(log, (Log{"b+payload", "a+payload", "b", "a"}));

    // Removes b from one name only, while the next call removes c from all names.
    center.removeObserver(&b, "event_come_to_foreground");
    center.removeAllObservers(&c);
    log.clear();
    center.post("event_come_to_foreground");
    center.post("other");
    EXPECT_EQ(log, Log{"a"});
}

TEST_F(NotificationCenterTest, ObserversMayChangeDuringAPost) {
    // While the first post runs, a removes itself and b and adds c. b has not been reached yet and
    // must be skipped; c has to wait for the next post.
    center.addObserver(&a, "n", [this](Ref*) {
        log.push_back("a");
        center.removeObserver(&a, "n");
        center.removeAllObservers(&b);
        observe(&c, "n", "c");
    });
    observe(&b, "n", "b");
    center.post("n");
    EXPECT_EQ(log, Log{"a"});
    EXPECT_EQ(center.observerCount("n"), 1u);
    center.post("n");
    EXPECT_EQ(log, (Log{"a", "c"}));
}

}  // namespace
