/*
 * Feeds touches straight into a dispatcher and checks which delegates hear them, in what order and
 * until when. A begin is offered to the delegates by priority; those that return true claim the
 * touch and get its later events, and a claim by a swallowing delegate hides it from the rest.
 * Most of the checks compare a shared log written by the delegates. The later tests change the
 * delegate list in the middle of a dispatch, switch dispatching off, reuse a touch id and cancel
 * what is active.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/touch/TouchDispatcher.h"

namespace {

using engine::Touch;
using engine::TouchDispatcher;
using engine::TouchEvent;

// Writes every call it gets into a shared log as "<name> <event> <id>".
class LoggingDelegate : public engine::TouchDelegate {
public:
    // The log is kept by reference, so it has to outlive the delegate; the tests declare it first.
    LoggingDelegate(std::string name, std::vector<std::string>& log, bool claims = true)
        : _name(std::move(name)), _log(log), _claims(claims) {}

    bool touchBegan(Touch* touch, TouchEvent*) override {
        record("began", touch);
        // The hook may add or remove delegates, but it must not delete this one, because _claims
        // is still read after it returns.
        if (onBegan) onBegan();
        return _claims;
    }
    void touchMoved(Touch* touch, TouchEvent*) override {
        record("moved", touch);
        // This has to stay the last statement: a hook may delete the delegate, and nothing of it
        // may be touched afterwards.
        if (onMoved) onMoved();
    }
    void touchEnded(Touch* touch, TouchEvent*) override { record("ended", touch); }
    void touchCancelled(Touch* touch, TouchEvent*) override { record("cancelled", touch); }

    std::function<void()> onBegan;
    std::function<void()> onMoved;

private:
    void record(const char* what, Touch* touch) {
        _log.push_back(_name + " " + what + " " + std::to_string(touch->getID()));
    }

    std::string _name;
    std::vector<std::string>& _log;
    bool _claims;
};

using Log = std::vector<std::string>;

TEST(TouchDispatcher, AsksByPriorityAndSwallowingHidesTheTouchFromLaterDelegates) {
    struct Case {
        const char* name;
        bool firstSwallows;
        bool firstClaims;
        Log expected;
    };
    // "high" claims whatever it is offered, so its lines show whether the touch got that far. In
    // the last case "low" would swallow but does not claim, so the touch passes on and "low" hears
    // nothing after the begin.
    const Case cases[] = {
        {"swallowing claim", true, true, {"low began 1", "low moved 1", "low ended 1"}},
        {"sharing claim",
         false,
         true,
         {"low began 1", "high began 1", "low moved 1", "high moved 1", "low ended 1", "high ended 1"}},
        {"no claim", true, false, {"low began 1", "high began 1", "high moved 1", "high ended 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        LoggingDelegate low("low", log, c.firstClaims);
        LoggingDelegate high("high", log);
        TouchDispatcher dispatcher;
        // Added out of order: priority decides, not the order of adding.
        dispatcher.addTargetedDelegate(&high, 10, false);
        // The lower number is asked first, so -5 comes before 10.
        dispatcher.addTargetedDelegate(&low, -5, c.firstSwallows);
        dispatcher.touchesBegan(1, 10, 20);
        dispatcher.touchesMoved(1, 11, 21);
        dispatcher.touchesEnded(1, 12, 22);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(TouchDispatcher, EqualPrioritiesGoInOrderOfAdding) {
    Log log;
    // None of them claims, so the touch reaches all three although they are registered as
    // swallowing.
    LoggingDelegate a("a", log, false), b("b", log, false), c("c", log, false);
    TouchDispatcher dispatcher;
    dispatcher.addTargetedDelegate(&b, 0, true);
    dispatcher.addTargetedDelegate(&c, 0, true);
    // Added last but asked first, since -1 is below 0; b and c share a priority and keep their
    // order.
    dispatcher.addTargetedDelegate(&a, -1, true);
    dispatcher.touchesBegan(0, 0, 0);
    EXPECT_EQ(log, (Log{"a began 0", "b began 0", "c began 0"}));
}

TEST(TouchDispatcher, OnlyClaimersHearMovesAndTouchIdsAreSeparate) {
    Log log;
    LoggingDelegate other("other", log);
    TouchDispatcher dispatcher;
    bool claimNext = true;
    // picky claims only the first touch it is offered.
    struct Picky : engine::TouchDelegate {
        bool* claim;
        Log* log;
        bool touchBegan(Touch* t, TouchEvent*) override {
            // The flag is read before it is cleared, so touch 1 is claimed and each later one
            // refused.
            const bool result = *claim;
            *claim = false;
            log->push_back("picky began " + std::to_string(t->getID()));
            return result;
        }
        void touchMoved(Touch* t, TouchEvent*) override { log->push_back("picky moved " + std::to_string(t->getID())); }
        void touchEnded(Touch* t, TouchEvent*) override { log->push_back("picky ended " + std::to_string(t->getID())); }
    } pickyDelegate;
    pickyDelegate.claim = &claimNext;
    pickyDelegate.log = &log;
    dispatcher.addTargetedDelegate(&pickyDelegate, 0, true);
    dispatcher.addTargetedDelegate(&other, 1, true);

    dispatcher.touchesBegan(1, 0, 0);
    // Refused by the first delegate, this touch goes on to the other, which never hears of touch 1
    // because that one was swallowed.
    dispatcher.touchesBegan(2, 5, 5);
    // The second touch moves first and the ends come in the opposite order, so a dispatcher that
    // kept one claimer for everything would fail.
    dispatcher.touchesMoved(2, 6, 6);
    dispatcher.touchesMoved(1, 1, 1);
    dispatcher.touchesEnded(1, 1, 1);
    dispatcher.touchesEnded(2, 6, 6);
    dispatcher.touchesMoved(2, 7, 7);  // over: nobody hears it
    EXPECT_EQ(log, (Log{"picky began 1", "picky began 2", "other began 2", "other moved 2", "picky moved 1",
                        "picky ended 1", "other ended 2"}));
    // The move after the end must not bring the touch back to life either.
    EXPECT_EQ(dispatcher.getActiveTouchCount(), 0u);
}

TEST(TouchDispatcher, TouchKeepsViewAndPreviousLocations) {
    struct Probe : engine::TouchDelegate {
        engine::Point location, previous;
        bool touchBegan(Touch*, TouchEvent*) override { return true; }
        void touchMoved(Touch* t, TouchEvent*) override {
            location = t->getLocationInView();
            previous = t->getPreviousLocationInView();
        }
    } probe;
    TouchDispatcher dispatcher;
    dispatcher.addTargetedDelegate(&probe, 0, true);
    dispatcher.touchesBegan(3, 10, 20);
    dispatcher.touchesMoved(3, 30, 40);
    dispatcher.touchesMoved(3, 35, 45);
    EXPECT_EQ(probe.location, engine::Point(35, 45));
    // The previous location is that of the last move, (30, 40), not the point (10, 20) where the
    // touch began.
    EXPECT_EQ(probe.previous, engine::Point(30, 40));
}

TEST(TouchDispatcher, RemovingDuringDispatchStopsFurtherCallsAndAddingWaitsForTheNextEvent) {
    Log log;
    LoggingDelegate first("first", log, false);
    LoggingDelegate second("second", log);
    LoggingDelegate late("late", log);
    TouchDispatcher dispatcher;
    // Runs while the begin is being handed out: the second delegate is removed before its turn,
    // and the new one has a priority that would have put it ahead of everyone.
    first.onBegan = [&] {
        dispatcher.removeDelegate(&second);
        dispatcher.addTargetedDelegate(&late, -100, true);
    };
    dispatcher.addTargetedDelegate(&first, 0, true);
    dispatcher.addTargetedDelegate(&second, 1, true);

    dispatcher.touchesBegan(1, 0, 0);
    EXPECT_EQ(log, (Log{"first began 1"}));
    // An addition counts as registered at once, even though its first call waits for the next
    // event.
    EXPECT_TRUE(dispatcher.isRegistered(&late));
    EXPECT_FALSE(dispatcher.isRegistered(&second));

    log.clear();
    first.onBegan = nullptr;
    dispatcher.touchesBegan(2, 0, 0);
    // The late delegate is asked first, claims the touch and swallows it, so the first one is not
    // asked this time.
    EXPECT_EQ(log, (Log{"late began 2"}));
}

TEST(TouchDispatcher, ADelegateMayRemoveItselfWhileHandlingItsTouch) {
    Log log;
    auto* self = new LoggingDelegate("self", log);
    LoggingDelegate after("after", log);
    TouchDispatcher dispatcher;
    // The delegate is destroyed inside its own call, so the dispatcher must not use its pointer
    // once the call returns. It still has to pass the same move on to the next delegate.
    self->onMoved = [&] {
        dispatcher.removeDelegate(self);
        delete self;
    };
    // Neither delegate swallows, so both claim the touch and the second one's moves can be
    // followed after the first is gone.
    dispatcher.addTargetedDelegate(self, 0, false);
    dispatcher.addTargetedDelegate(&after, 1, false);
    dispatcher.touchesBegan(4, 0, 0);
    dispatcher.touchesMoved(4, 1, 1);
    dispatcher.touchesEnded(4, 1, 1);
    EXPECT_EQ(log, (Log{"self began 4", "after began 4", "self moved 4", "after moved 4", "after ended 4"}));
}

TEST(TouchDispatcher, RemoveAllDuringDispatchKeepsLaterAdditions) {
    Log log;
    LoggingDelegate a("a", log, false), b("b", log, false), c("c", log, false);
    TouchDispatcher dispatcher;
    a.onBegan = [&] {
        dispatcher.addTargetedDelegate(&b, 0, true);  // dropped by the removeAll that follows
        // This drops the running delegate and also the addition still waiting from the line
        // before; only what is added afterwards may survive.
        dispatcher.removeAllDelegates();
        dispatcher.addTargetedDelegate(&c, 0, true);
    };
    dispatcher.addTargetedDelegate(&a, 0, true);
    dispatcher.touchesBegan(0, 0, 0);
    log.clear();
    a.onBegan = nullptr;
    dispatcher.touchesBegan(1, 0, 0);
    EXPECT_EQ(log, (Log{"c began 1"}));
}

TEST(TouchDispatcher, RemovedDelegateLosesItsClaims) {
    Log log;
    LoggingDelegate a("a", log);
    TouchDispatcher dispatcher;
    dispatcher.addTargetedDelegate(&a, 0, true);
    dispatcher.touchesBegan(1, 0, 0);
    dispatcher.removeDelegate(&a);
    // The claim belonged to the earlier registration. Adding the same object again in the middle
    // of the touch must not revive it, so the move and the end reach nobody.
    dispatcher.addTargetedDelegate(&a, 0, true);
    dispatcher.touchesMoved(1, 2, 2);
    dispatcher.touchesEnded(1, 2, 2);
    EXPECT_EQ(log, (Log{"a began 1"}));
}

TEST(TouchDispatcher, DispatchOffDeliversNothingAndForgetsTouchesThatEnd) {
    Log log;
    LoggingDelegate a("a", log);
    TouchDispatcher dispatcher;
    dispatcher.addTargetedDelegate(&a, 0, true);
    dispatcher.touchesBegan(1, 0, 0);
    dispatcher.setDispatchEvents(false);
    dispatcher.touchesMoved(1, 1, 1);
    // The end is not delivered, but the touch still has to be forgotten, or it would stay active
    // after dispatching resumes.
    dispatcher.touchesEnded(1, 1, 1);
    dispatcher.touchesBegan(2, 0, 0);
    // Covers both touches: the one that ended while dispatching was off and the one that began
    // then and is not tracked.
    EXPECT_EQ(dispatcher.getActiveTouchCount(), 0u);
    dispatcher.setDispatchEvents(true);
    dispatcher.touchesMoved(1, 3, 3);
    EXPECT_EQ(log, (Log{"a began 1"}));
}

TEST(TouchDispatcher, ARepeatedBeginCancelsTheStaleTouchAndCancelAllEndsEverything) {
    Log log;
    LoggingDelegate a("a", log);
    TouchDispatcher dispatcher;
    dispatcher.addTargetedDelegate(&a, 0, true);
    dispatcher.touchesBegan(1, 0, 0);
    // The same id begins again without an end in between. The delegate first gets a cancel for the
    // old touch, so that its begins and ends stay paired, and then the new begin.
    dispatcher.touchesBegan(1, 5, 5);
    dispatcher.touchesBegan(2, 5, 5);
    dispatcher.cancelAllTouches();
    EXPECT_EQ(log, (Log{"a began 1", "a cancelled 1", "a began 1", "a began 2", "a cancelled 1", "a cancelled 2"}));
    EXPECT_EQ(dispatcher.getActiveTouchCount(), 0u);
}

}  // namespace
