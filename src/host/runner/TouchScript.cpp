/*
 * Turns the text of a touch script into events sorted by frame, a map of frame times and a list of
 * errors. loadFile() reads the whole file and hands it to parse(), which empties all three
 * containers and then takes the text line by line: the frame number first, then a time step or an
 * event. A bad line adds an error and the loop goes on, so frameTime() and getLastFrame() answer
 * from the good lines that were kept.
 */
#include "host/runner/TouchScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace host {

namespace {

// Splits on any white space, so the '\r' of a CRLF line ending goes away too, and a blank line
// gives no words.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

// Locale-independent number reading: the whole word must be the number.
bool readFrame(const std::string& word, unsigned long& frame) {
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, frame);
    // Without the test on ptr, "12x" would pass as 12; a number too large for the type sets ec.
    return result.ec == std::errc() && result.ptr == end;
}

template <typename Number>
bool readNumber(const std::string& word, Number& value) {
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, value);
    // from_chars also reads "inf" and "nan", which pass the first two tests; isfinite() turns them
    // down.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

bool readPhase(const std::string& word, ScriptTouch::Phase& phase) {
    if (word == "down") {
        phase = ScriptTouch::Phase::Down;
    } else if (word == "move") {
        phase = ScriptTouch::Phase::Move;
    } else if (word == "up") {
        phase = ScriptTouch::Phase::Up;
    } else if (word == "cancel") {
        phase = ScriptTouch::Phase::Cancel;
    } else if (word == "back") {
        phase = ScriptTouch::Phase::Back;
    } else if (word == "background") {
        phase = ScriptTouch::Phase::Background;
    } else if (word == "foreground") {
        phase = ScriptTouch::Phase::Foreground;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool TouchScript::parse(const std::string& text) {
    _touches.clear();
    _frameTimes.clear();
    _errors.clear();

    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto words = splitWords(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        auto fail = [&](const std::string& message) { _errors.push_back({number, message}); };

        unsigned long frame = 0;
        if (!readFrame(words[0], frame)) {
            fail("frame number expected, found '" + words[0] + "'");
            continue;
        }
        if (words.size() < 2) {
            fail("event expected after the frame number");
            continue;
        }
        if (words[1] == "dt") {
            // Read as float, the type frames run with, so a recorded time comes back bit for bit.
            float seconds = 0.0f;
            if (words.size() != 3) {
                fail("expected '<frame> dt <seconds>'");
            } else if (!readNumber(words[2], seconds) || seconds <= 0.0f) {
                fail("frame time must be a positive number of seconds, found '" + words[2] + "'");
            } else if (!_frameTimes.emplace(frame, seconds).second) {
                // emplace() leaves an existing entry alone, so the first time given for a frame
                // stays and the later line is the error.
                fail("frame " + words[0] + " already has a frame time");
            }
            continue;
        }
        ScriptTouch touch;
        touch.frame = frame;
        if (!readPhase(words[1], touch.phase)) {
            fail("expected down, move, up, cancel, back, background, foreground or dt, found '" + words[1] + "'");
        } else if (!touch.isTouch()) {
            if (words.size() == 2) {
                _touches.push_back(touch);
            } else {
                fail("expected '<frame> " + words[1] + "' alone");
            }
        } else if (words.size() != 4) {
            fail("expected '<frame> " + words[1] + " <x> <y>'");
        } else if (!readNumber(words[2], touch.position.x) || !readNumber(words[3], touch.position.y)) {
            fail("coordinates must be numbers, found '" + words[2] + " " + words[3] + "'");
        } else {
            _touches.push_back(touch);
        }
    }
    // Lines may come in any frame order. The stable sort keeps a down and an up both written for
    // frame 5 in that order, and getLastFrame() needs the largest frame at the back.
    std::stable_sort(_touches.begin(), _touches.end(),
                     [](const ScriptTouch& a, const ScriptTouch& b) { return a.frame < b.frame; });
    return _errors.empty();
}

bool TouchScript::loadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        _touches.clear();
        _frameTimes.clear();
        _errors = {{0, "cannot read " + path}};
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}

float TouchScript::frameTime(unsigned long frame, float fallback) const {
    auto found = _frameTimes.find(frame);
    // A recorded time holds for its own frame alone and is not carried on to later ones.
    return found != _frameTimes.end() ? found->second : fallback;
}

unsigned long TouchScript::getLastFrame() const {
    unsigned long last = _touches.empty() ? 0 : _touches.back().frame;
    // The map is sorted by frame, so its last key is the largest: with the last event at frame 40
    // and a dt line for 90, the result is 90.
    if (!_frameTimes.empty()) last = std::max(last, _frameTimes.rbegin()->first);
    return last;
}

std::string TouchScript::describeErrors() const {
    std::string text;
    for (const auto& error : _errors) {
        if (error.line > 0) text += "line " + std::to_string(error.line) + ": ";
        text += error.message + "\n";
    }
    return text;
}

}  // namespace host
