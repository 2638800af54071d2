/*
 * Feeds raw touches to the engine's dispatcher and checks which of them the input manager turns
 * into game callbacks. The dispatcher offers each new touch to its delegates by priority, lower
 * numbers first, until one claims and swallows it. What the input manager claims is sent to the
 * listeners of the three touch kinds, with id and position stored on the kind object itself.
 */
#include "frw/ipt/manager.h"

#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/touch/TouchDispatcher.h"
#include "frw/callback/manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frw::callback::manager;

// Logs each touch callback as "<kind> <id> <x> <y>".
struct TouchLog : frw::callback::listener {
    std::vector<std::string> entries;
    void onCallback(manager* kind) override {
        // Kinds are told apart by address, one shared object each. The last branch can mean "end"
        // because the fixture subscribes to just these three.
        const char* name = kind == manager::TouchBegan() ? "began" : kind == manager::TouchMove() ? "move" : "end";
        entries.push_back(std::string(name) + " " + std::to_string(kind->_id) + " " +
                          std::to_string(static_cast<int>(kind->_x)) + " " +
                          std::to_string(static_cast<int>(kind->_y)));
        EXPECT_NE(kind->_touch, nullptr);
        EXPECT_NE(kind->_event, nullptr);
        EXPECT_EQ(kind->_dt, 0.0f);
    }
};

// A delegate that claims (and swallows) touches beginning left of x = 100, as a menu would.
struct LeftMenu : engine::TouchDelegate {
    int began = 0;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent*) override {
        // Counts each touch offered, claimed or not, so 0 means the dispatcher never got this far.
        ++began;
        return touch->getLocationInView().x < 100.0f;
    }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        // Made after the reset, so that it works with the fresh Director whose dispatcher the
        // tests drive.
        _input = new frw::ipt::manager();
        for (manager* kind : kinds()) *kind += &_log;
    }
    void TearDown() override {
        // The kind objects outlive the fixture, so they must drop their pointer to _log before it
        // is destroyed.
        for (manager* kind : kinds()) *kind -= &_log;
        _input->release();
        engine::Director::reset();
    }
    static std::vector<manager*> kinds() { return {manager::TouchBegan(), manager::TouchMove(), manager::TouchEnd()}; }
    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    frw::ipt::manager* _input = nullptr;
    TouchLog _log;
};

TEST_F(InputTest, TouchesBecomeCallbacksInViewCoordinates) {
    touches()->touchesBegan(3, 120.0f, 40.0f);
    touches()->touchesMoved(3, 130.0f, 60.0f);
    touches()->touchesEnded(3, 135.0f, 70.0f);
    EXPECT_EQ(_log.entries, (std::vector<std::string>{"began 3 120 40", "move 3 130 60", "end 3 135 70"}));
}

TEST_F(InputTest, CancelledTouchSendsNoEnd) {
    touches()->touchesBegan(1, 200.0f, 10.0f);
    touches()->touchesCancelled(1, 200.0f, 10.0f);
    // The listener is left with a "began" that has no matching "end", and must not count on one.
    EXPECT_EQ(_log.entries, std::vector<std::string>{"began 1 200 10"});
}

TEST_F(InputTest, MenusBeforeItSeeTouchesFirst) {
    LeftMenu menu;
    // Priority -128 puts the menu ahead of the input manager. It claims touch 1 at x = 50, which
    // then stays out of the log from beginning to end, and declines touch 2 at x = 150.
    touches()->addTargetedDelegate(&menu, -128, true);
    touches()->touchesBegan(1, 50.0f, 10.0f);
    touches()->touchesEnded(1, 50.0f, 10.0f);
    touches()->touchesBegan(2, 150.0f, 10.0f);
    touches()->touchesEnded(2, 150.0f, 10.0f);
    // The menu lives on the stack, so the dispatcher must let go of it before the test returns.
    touches()->removeDelegate(&menu);
    EXPECT_EQ(menu.began, 2);
    EXPECT_EQ(_log.entries, (std::vector<std::string>{"began 2 150 10", "end 2 150 10"}));
}

TEST_F(InputTest, ItSwallowsWhatItClaims) {
    LeftMenu later;
    // Priority 5 comes after the input manager. At x = 50 this delegate would claim the touch if
    // it were offered.
    touches()->addTargetedDelegate(&later, 5, true);
    touches()->touchesBegan(1, 50.0f, 10.0f);
    touches()->removeDelegate(&later);
    EXPECT_EQ(later.began, 0);
}

}  // namespace
