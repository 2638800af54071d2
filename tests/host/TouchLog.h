#pragma once

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/touch/TouchDispatcher.h"

namespace hosttest {

// One touch event as a delegate saw it: the director's frame count, the event and the view location.
struct SeenTouch {
    unsigned long frame;
    std::string event;
    float x, y;

    bool operator==(const SeenTouch& o) const { return frame == o.frame && event == o.event && x == o.x && y == o.y; }
};

// Registered with the director's dispatcher while it lives; claims every touch.
class TouchLog : public engine::TouchDelegate {
public:
    TouchLog() { dispatcher()->addTargetedDelegate(this, 0, true); }
    ~TouchLog() override { dispatcher()->removeDelegate(this); }

    bool touchBegan(engine::Touch* t, engine::TouchEvent*) override {
        add("down", t);
        return true;
    }
    void touchMoved(engine::Touch* t, engine::TouchEvent*) override { add("move", t); }
    void touchEnded(engine::Touch* t, engine::TouchEvent*) override { add("up", t); }
    void touchCancelled(engine::Touch* t, engine::TouchEvent*) override { add("cancel", t); }

    std::vector<SeenTouch> seen;

private:
    static engine::TouchDispatcher* dispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }
    void add(const char* event, engine::Touch* t) {
        seen.push_back({engine::Director::getInstance()->getFrameCount(), event, t->getLocationInView().x,
                        t->getLocationInView().y});
    }
};

}  // namespace hosttest
