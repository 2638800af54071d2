/*
 * Turns the command line into an Options struct and holds the text that --help prints.
 * parseOptions walks argv once: plain flags set a field at once, and an option with a value takes
 * the next argument and passes it to a small reader where its format matters. The readers report
 * success as a bool and leave the wording of the message to parseOptions, which stops at the first
 * bad argument. Fields are filled as the arguments are read, so after a false return the struct
 * may be partly changed.
 */
#include "host/desktop/Options.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace host {

namespace {

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12ab" ends before `end` and is refused. An empty text, a leading "+" or space, and a number too
// big for long fail as well.
bool readInt(const std::string& text, long& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// "640x960" splits at index 3 into "640" and "960". A missing side, as in "640x", leaves an empty
// text that readInt refuses. Width and height are written once both have passed, so a bad size
// leaves the defaults in place.
bool readSize(const std::string& text, int& width, int& height) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    long w = 0;
    long h = 0;
    if (!readInt(text.substr(0, cross), w) || !readInt(text.substr(cross + 1), h)) return false;
    // Keeps the window and its pixel buffers to sizes a screen can have.
    if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// from_chars also reads "inf" and "nan" as numbers, hence the isfinite test. Exponents such as
// "1e-3" are accepted.
bool readNonNegative(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value) && value >= 0.0;
}

// Zero is refused here because the frame time is used as a divisor when seconds are turned into
// frames.
bool readSeconds(const std::string& text, double& seconds) { return readNonNegative(text, seconds) && seconds > 0.0; }

// "A.L": area and level counted from 1, kept counted from 0.
bool readLevel(const std::string& text, int& area, int& level) {
    const auto dot = text.find('.');
    long a = 0;
    long l = 0;
    if (dot == std::string::npos || !readInt(text.substr(0, dot), a) || !readInt(text.substr(dot + 1), l)) return false;
    // The lower bound of 1 keeps the stored numbers at 0 or above, apart from the -1 that means no
    // level was given. "2.13" is stored as area 1, level 12.
    if (a < 1 || l < 1 || a > 1000 || l > 1000) return false;
    area = static_cast<int>(a - 1);
    level = static_cast<int>(l - 1);
    return true;
}

bool readLanguage(const std::string& text) {
    // isalpha is undefined for negative char values, so bytes above 127 are cast to unsigned char
    // first. The test is for two letters, not for a language that exists, and the case is kept as
    // typed.
    return text.size() == 2 && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::isalpha(static_cast<unsigned char>(text[1]));
}

}  // namespace

// argv[0] is the program's name, so reading starts at 1. An option given twice keeps its last
// value. --help doesn't end the loop, so an unknown option after it still makes the call fail.
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name == "--headless") {
            options.headless = true;
            continue;
        }
        if (name == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (name == "--autoplay") {
            options.autoplay = true;
            continue;
        }
        if (name == "--refuse-social") {
            options.refuseSocial = true;
            continue;
        }
        if (name == "--device-name") {
            // May be empty (the device then names itself "N/A"), so it takes its value here.
            if (i + 1 >= argc) {
                error = name + " needs a value";
                return false;
            }
            // Stepping i here keeps the value from being read as the next option. Assigning a
            // string, even an empty one, sets the optional, which tells "--device-name ''" from
            // the option not being given.
            options.deviceName = std::string(argv[++i]);
            continue;
        }
        // Names that need a value. Each one but --screenshot must also have its branch in the
        // chain below: a name added here alone would fall into the last else and overwrite the
        // screenshot path.
        static const char* const valued[] = {"--size",   "--lang",   "--data",       "--package",   "--frames",
                                             "--script", "--record", "--screenshot", "--frame-time",
                                             "--level",  "--noise",  "--think",      "--seed"};
        bool known = false;
        for (const char* option : valued) known = known || name == option;
        if (!known) {
            error = "unknown option " + name;
            return false;
        }
        if (i + 1 >= argc) {
            error = name + " needs a value";
            return false;
        }
        // The next argument is taken whatever it looks like: "--data --headless" sets the
        // directory to "--headless" and leaves the headless flag alone.
        const std::string value = argv[++i];
        bool good = true;
        if (name == "--size") {
            good = readSize(value, options.width, options.height);
        } else if (name == "--lang") {
            good = readLanguage(value);
            options.language = value;
        } else if (name == "--data") {
            options.dataDir = value;
        } else if (name == "--package") {
            options.packageDir = value;
        } else if (name == "--frames") {
            // A negative count is refused, as -1 in this field stands for no limit given. 0 is a
            // valid count.
            good = readInt(value, options.frames) && options.frames >= 0;
        } else if (name == "--frame-time") {
            good = readSeconds(value, options.frameTime);
        } else if (name == "--script") {
            options.scriptPath = value;
        } else if (name == "--record") {
            options.recordPath = value;
        } else if (name == "--level") {
            good = readLevel(value, options.startArea, options.startLevel);
        } else if (name == "--noise") {
            good = readNonNegative(value, options.noise);
        } else if (name == "--think") {
            good = readNonNegative(value, options.think);
        } else if (name == "--seed") {
            long seed = 0;
            // The seed must fit in 32 bits: 4294967295 is the largest accepted, and 4294967296 is
            // refused.
            good = readInt(value, seed) && seed >= 0 && seed <= 0xFFFFFFFFL;
            options.seed = static_cast<unsigned long>(seed);
        } else {
            options.screenshotPath = value;
        }
        // Catches an empty value for the options without a reader, such as paths, where an empty
        // string would look the same as the option not being given.
        good = good && !value.empty();
        if (!good) {
            error = "bad value for " + name + ": '" + value + "'";
            return false;
        }
    }
    return true;
}

// The defaults in this text are typed by hand, so a changed default in Options has to be changed
// here too. The text ends with a line break, and callers print it without adding one.
std::string optionsUsage(const std::string& programName) {
    return "Usage: " + programName +
           " [options]\n"
           "  --size WxH         window size in pixels (default 640x960)\n"
           "  --lang xx          language code (en, fr, it, de, es, pt, ...; default from the locale)\n"
           "  --data DIR         writable directory (default: the user's data directory)\n"
           "  --package DIR      application package (default: beside the executable, else the source tree)\n"
           "  --headless         no window and no audio device; fixed frame time\n"
           "  --frames N         stop after N frames (headless default 1)\n"
           "  --frame-time S     seconds per headless frame (default 1/60)\n"
           "  --script FILE      scripted touches (see README, \"Touch scripts\")\n"
           "  --record FILE      write this session's touches and frame times as a script\n"
           "  --screenshot FILE  write the last frame as PNG\n"
           "  --verbose          print what the game asks of the social service, web pages and mail\n"
           "  --refuse-social    the social service stand-in refuses logins, scores and achievements\n"
           "  --device-name M/P  the device's manufacturer and model (default: the machine's DMI names)\n"
           "  --autoplay         the automatic player plays the level headless and prints the result\n"
           "  --level A.L        go straight to level L of area A (default 1.1 with --autoplay)\n"
           "  --noise DEG        the player's aim spread in degrees (default 1)\n"
           "  --think S          the player's mean seconds of aiming a shot (default 3, human pace)\n"
           "  --seed N           the player's random seed (default 1)\n"
           "  --help             this text\n";
}

}  // namespace host
