/*
 * Builds a touch script in memory, one line per call, and writes it out on request. Touches arrive
 * in window pixels and are turned into logical units by a mapping fixed at construction. Lines
 * stand in the order of the calls, as nothing sorts them by frame.
 */
#include "host/runner/SessionRecorder.h"

#include <charconv>
#include <cstdio>

namespace host {

namespace {

// Shortest text that reads back as the same value, whatever the C locale.
template <typename Number>
std::string shortest(Number value) {
    // 64 characters are more than the shortest form of a float or double needs, so the error code
    // is not looked at. The type matters: the float 0.1f gives "0.1", but widened to double first
    // it would give a longer number.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

const char* phaseWord(ScriptTouch::Phase phase) {
    switch (phase) {
        case ScriptTouch::Phase::Down:
            return "down";
        case ScriptTouch::Phase::Move:
            return "move";
        case ScriptTouch::Phase::Up:
            return "up";
        case ScriptTouch::Phase::Cancel:
            return "cancel";
        case ScriptTouch::Phase::Back:
            return "back";
        case ScriptTouch::Phase::Background:
            return "background";
        case ScriptTouch::Phase::Foreground:
            return "foreground";
    }
    return "up";
}

}  // namespace

SessionRecorder::SessionRecorder(int windowWidth, int windowHeight, float defaultFrameTime)
    : _mapping(windowWidth, windowHeight), _defaultFrameTime(defaultFrameTime) {
    _text = "# fizzlecrate session, window " + std::to_string(windowWidth) + "x" + std::to_string(windowHeight) +
            ", default frame time " + shortest(defaultFrameTime) + " s\n";
}

void SessionRecorder::recordTouch(unsigned long frame, ScriptTouch::Phase phase, const engine::Point& windowPoint) {
    const LogicalPoint logical = _mapping.toLogical(windowPoint);
    _text +=
        std::to_string(frame) + " " + phaseWord(phase) + " " + shortest(logical.x) + " " + shortest(logical.y) + "\n";
}

void SessionRecorder::recordSystemEvent(unsigned long frame, ScriptTouch::Phase phase) {
    _text += std::to_string(frame) + " " + phaseWord(phase) + "\n";
}

void SessionRecorder::recordFrameTime(unsigned long frame, float seconds) {
    // The comparison is exact on purpose: a step that differs in the last bit still gets its dt
    // line, as a replay would otherwise drift from the session.
    if (seconds == _defaultFrameTime) return;
    _text += std::to_string(frame) + " dt " + shortest(seconds) + "\n";
}

bool SessionRecorder::save(const std::string& path) const {
    const std::string temporary = path + ".new";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(_text.data(), 1, _text.size(), file) == _text.size();
    // Buffered bytes may reach the disk only on closing, so a failed close counts as a failed
    // write. The rename comes last, so a failure before it leaves an earlier script at path
    // untouched.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace host
