/*
 * Drives host::PointerTouches with numbered pointer events and compares, as text, what comes out
 * of the engine's touch dispatch. Each event is expected to travel through the dispatcher to the
 * recorder before the call returns, so the tests read the entries without running a frame. The
 * dispatcher comes from the Director singleton and is shared by the tests, so the fixture
 * registers its recorder before each test and clears up after it.
 */
#include "host/web/PointerTouches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/touch/TouchDispatcher.h"
#include "host/runner/FrameLoop.h"

namespace {

using Phase = host::PointerTouches::Phase;

// What reached the engine's touch dispatch: "began 0 10,20" and so on.
class Recorder : public engine::TouchDelegate {
public:
    bool touchBegan(engine::Touch* touch, engine::TouchEvent*) override {
        note("began", touch);
        return true;
    }
    void touchMoved(engine::Touch* touch, engine::TouchEvent*) override { note("moved", touch); }
    void touchEnded(engine::Touch* touch, engine::TouchEvent*) override { note("ended", touch); }
    void touchCancelled(engine::Touch* touch, engine::TouchEvent*) override { note("cancelled", touch); }

    std::vector<std::string> seen;

private:
    // Coordinates are cut to whole numbers, so 10.5 would be noted as 10; the tests therefore use
    // whole positions.
    void note(const char* what, engine::Touch* touch) {
        const engine::Point& at = touch->getLocationInView();
        seen.push_back(std::string(what) + " " + std::to_string(touch->getID()) + " " +
                       std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)));
    }
};

class PointerTouchesTest : public ::testing::Test {
protected:
    void SetUp() override { dispatcher()->addTargetedDelegate(&recorder, 0, true); }
    // The dispatcher outlasts the fixture, so touches still held must end here and the pointer to
    // the recorder must go before the recorder is destroyed.
    void TearDown() override {
        dispatcher()->cancelAllTouches();
        dispatcher()->removeDelegate(&recorder);
    }
    static engine::TouchDispatcher* dispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

    Recorder recorder;
    // Must stay declared before touches, which is constructed from it.
    host::FrameLoop loop{360, 640, 1.0f / 60.0f};
    host::PointerTouches touches{loop};
};

TEST_F(PointerTouchesTest, EachHeldFingerIsATouchOfItsOwnWithTheLowestFreeId) {
    touches.handle(Phase::Down, 7, {10, 20});
    touches.handle(Phase::Down, 3, {100, 200});
    touches.handle(Phase::Move, 3, {110, 210});
    touches.handle(Phase::Move, 7, {15, 25});
    touches.handle(Phase::Up, 7, {16, 26});
    // The first finger's id is free again; the second finger keeps its own.
    touches.handle(Phase::Down, 9, {50, 60});
    touches.handle(Phase::Up, 3, {120, 220});
    touches.handle(Phase::Cancel, 9, {55, 65});
    // Pointer 7 gets id 0 and pointer 3 gets id 1; pointer 9 takes over id 0 after the lift. The
    // pointer numbers themselves never show in the entries.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"began 0 10,20", "began 1 100,200", "moved 1 110,210",
                                                       "moved 0 15,25", "ended 0 16,26", "began 0 50,60",
                                                       "ended 1 120,220", "cancelled 0 55,65"}));
    EXPECT_EQ(touches.heldCount(), 0u);
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(PointerTouchesTest, EventsOfPointersNotHeldAreDropped) {
    touches.handle(Phase::Move, 1, {5, 5});  // a mouse moving without its button
    touches.handle(Phase::Up, 1, {5, 5});
    touches.handle(Phase::Cancel, 1, {5, 5});
    touches.handle(Phase::Down, 1, {30, 40});
    touches.handle(Phase::Down, 1, {31, 41});  // a second press of the same pointer
    touches.handle(Phase::Up, 1, {32, 42});
    touches.handle(Phase::Move, 1, {33, 43});
    // Of seven events two get through. The repeated press at 31,41 neither starts a second touch
    // nor moves the held one.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"began 0 30,40", "ended 0 32,42"}));
}

TEST_F(PointerTouchesTest, HidingThePageCancelsEveryHeldFingerWhereItLastWas) {
    touches.handle(Phase::Down, 1, {10, 10});
    touches.handle(Phase::Down, 2, {20, 20});
    touches.handle(Phase::Move, 2, {25, 26});
    touches.cancelAll();
    EXPECT_EQ(touches.heldCount(), 0u);
    // The fingers lifted after the page came back belong to no touch any more.
    touches.handle(Phase::Up, 1, {11, 11});
    touches.handle(Phase::Up, 2, {21, 21});
    // The second cancel carries 25,26 from the last move, not 20,20 from the press, and the two
    // late lifts add no entry.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"began 0 10,10", "began 1 20,20", "moved 1 25,26",
                                                       "cancelled 0 10,10", "cancelled 1 25,26"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

}  // namespace
