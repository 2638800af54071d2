#pragma once

namespace engine {

// What happened to a touch; handed to every delegate call next to the touch itself.
class TouchEvent {
public:
    // The stage of a touch's life this event reports.
    enum class Phase { Began, Moved, Ended, Cancelled };

    explicit TouchEvent(Phase phase = Phase::Began) : _phase(phase) {}

    // The stage this event reports.
    Phase getPhase() const { return _phase; }

private:
    Phase _phase;
};

}  // namespace engine
