/*
 * Turns the command line into an Options record and writes the --help text, both from one option
 * table. parseOptions looks each word up in that table, whose argument column decides whether the
 * next word is taken as a value. The small readers then accept a number, size, level or language
 * only when the whole text fits and lies in range. optionsUsage sets out the same rows, so the
 * names parsed are the names listed, apart from the short form -h.
 */
#include "host/runner/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace host {

namespace {

// Accepts the text only if the number fills it: for "12x" from_chars stops at the x, short of the
// end, and the result is false. An empty text, a leading space or plus sign, and a number too
// large for Integer fail as well, and then value keeps what it held. The C locale plays no part.
template <class Integer>
bool readInt(const std::string& text, Integer& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Splits at the first 'x', so "640x960" gives 640 and 960, while "640x960x2" fails because "960x2"
// is not a whole number. Width and height are set only after both have passed, which also makes
// the narrowing from long to int lossless.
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

bool readNonNegative(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan", hence the isfinite test. The number is stored before
    // it is judged: "-2" returns false but leaves -2 in value, so callers must heed the result.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value) && value >= 0.0;
}

// Zero is refused here although readNonNegative takes it, because a frame has to last some time.
bool readSeconds(const std::string& text, double& seconds) { return readNonNegative(text, seconds) && seconds > 0.0; }

// "A.L": area 1 to 8, level 1 to 12, as the world map counts them.
bool readLevel(const std::string& text, std::optional<LevelChoice>& level) {
    const auto dot = text.find('.');
    if (dot == std::string::npos) return false;
    long area = 0;
    long index = 0;
    // The two parts are whole numbers and not a decimal fraction: "1.10" is level ten of area 1,
    // "1.1" the first. Both stay counted from 1 here; launchApplication subtracts one from each
    // when it calls enterLevel.
    if (!readInt(text.substr(0, dot), area) || !readInt(text.substr(dot + 1), index)) return false;
    if (area < 1 || area > 8 || index < 1 || index > 12) return false;
    level = LevelChoice{static_cast<int>(area), static_cast<int>(index)};
    return true;
}

// Matches the full name exactly, so "--size=640x960" finds no row. The pointer stays good because
// it points into the static table, which does not change once built.
const OptionRow* findRow(const std::string& name) {
    for (const OptionRow& row : optionTable()) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

bool readLanguage(const std::string& text) {
    // Checks the form only: two letters of either case pass, whether or not the game has such a
    // language. The casts are needed because isalpha is undefined for negative char values.
    return text.size() == 2 && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::isalpha(static_cast<unsigned char>(text[1]));
}

}  // namespace

// Each row holds name, argument, summary and details, in that order. An empty argument makes the
// option a switch for parseOptions; any other text makes it take the next word and is shown in the
// help. A new row also needs its own line or branch in parseOptions.
const std::vector<OptionRow>& optionTable() {
    static const std::vector<OptionRow> rows = {
        {"--size", "WxH", "window size in pixels (default 640x960)",
         "The phone screen to emulate, in pixels (default 640x960). 480x800 is a taller phone (black bands above "
         "and below), 768x1024 a tablet (the tablet art). The window can be resized; the screen keeps its shape."},
        {"--fullscreen", "", "start in fullscreen (F11 switches)", ""},
        {"--lang", "xx", "language code (en, fr, it, de, es, pt, ...; default from the locale)",
         "Language of the texts: en, fr, it, de, es, pt (default: from LC_ALL, LC_MESSAGES or LANG; English when "
         "unknown)."},
        {"--data", "DIR", "writable directory (default: the user's data directory)",
         "Where the progress record and the game's other files are written (default: "
         "~/.local/share/Quillon/FizzleCrate/). A relative folder is taken from the working directory at start."},
        {"--package", "DIR|ZIP",
         "application package, a folder or a zip archive (default: beside the program, installed, or the source tree)",
         "The application package: a folder or a zip archive of one (default: the package beside the executable, "
         "the installed one under share/games/fizzlecrate, else the source tree's)."},
        {"--level", "A.L", "start straight into level L of area A (the record is not changed)",
         "Start straight into level L (1 to 12) of area A (1 to 8), locked or not, without the logos and menus. "
         "The jump itself changes nothing in the progress record. Headless or with --autoplay the level is "
         "played to its end (by the automatic player or the --script touches), three more seconds follow, and "
         "a result line is printed."},
        {"--autoplay", "", "the automatic player plays the level (default 1.1) headless and prints the result",
         "The automatic player plays the level of --level (default 1.1) headless to its end and prints \"autoplay "
         "level=A.L outcome=cleared|time|hole|unfinished stars=N time=S allowed=S shots=N points=N frames=N\"; "
         "with --record the session is written as a touch script that --headless --level A.L --script replays."},
        {"--noise", "DEG", "the automatic player's aim spread in degrees, 0 to 90 (default 1; 0 = perfect)", ""},
        {"--think", "S", "the automatic player's mean seconds of aiming a shot, 0 to 60 (default 3, human pace)",
         "The automatic player's mean seconds of aiming a shot (default 3, human pace: each shot takes 2/3 to 4/3 "
         "of it)."},
        {"--seed", "N", "the automatic player's random seed (default 1): the same seed plays the same game", ""},
        {"--mute", "", "no sound (M switches)", ""},
        {"--headless", "", "no window and no audio device; fixed frame time", ""},
        {"--frames", "N", "stop after N frames (default: a level to its end, else the script's last frame, else 1)",
         "Stop after N frames. Default: with --level or --autoplay, the level's end and three seconds more; "
         "headless otherwise, up to the last frame named by --script, else 1."},
        {"--frame-time", "S", "seconds per headless frame (default 1/60)", ""},
        {"--script", "FILE", "scripted touches (see README, \"Touch scripts\")",
         "Touches to play, frame by frame: lines \"<frame> down|move|up|cancel <x> <y>\" in the 320x480 layout "
         "space and \"<frame> dt <seconds>\"; '#' starts a comment."},
        {"--record", "FILE", "write this session's touches and frame times as a script", ""},
        {"--screenshot", "FILE", "write the last frame as PNG", ""},
        {"--verbose", "", "debug lines, and what the game asks of the social service, web pages and mail", ""},
        {"--refuse-social", "", "the social service stand-in refuses logins, scores and achievements", ""},
        {"--device-name", "M/P", "the device's manufacturer and model (default: the machine's DMI names)", ""},
        {"--stats", "", "print the window's renderer and frame pacing (median, 99th percentile) at the end", ""},
        {"--state-hashes", "", "headless: print a hash of the board's state every second of a level",
         "Headless, prints \"state frame=F hash=H\" at every whole second of frames while a level is on screen: "
         "a 64-bit hash of every ball's state, position and velocity, the score and the clock. The same touches "
         "give the same lines on every processor."},
        {"--help", "", "this text", ""},
    };
    return rows;
}

const std::vector<KeyRow>& keyTable() {
    static const std::vector<KeyRow> rows = {
        {"F11", "fullscreen on and off"},
        {"M", "sound off and on"},
        {"P", "pause (the game goes to the background, as when the window loses the focus); P again resumes"},
        {"Escape",
         "the phone's back key: pause or resume a level, back from the map and the level selection; in "
         "the menu out of the options, \"no\" to the exit question, else the exit question"},
        {"F12",
         "a screenshot into the pictures folder ($XDG_PICTURES_DIR, else the one in ~/.config/user-dirs.dirs, "
         "else ~/Pictures); its path is printed"},
    };
    return rows;
}

// Reads from left to right and stops at the first fault, leaving in options whatever was set
// before it. A repeated option with a value takes the last one given. --help only sets its flag,
// so a bad option after it still makes the call fail.
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i] == std::string("-h") ? "--help" : argv[i];
        const OptionRow* row = findRow(name);
        if (!row) {
            error = "unknown option " + name;
            return false;
        }
        if (!*row->argument) {
            // Each switch is or-ed with its old value because these lines run for every switch:
            // reading --mute after --headless must not clear headless. Nothing on the command line
            // turns a switch off again.
            options.help = options.help || name == "--help";
            options.headless = options.headless || name == "--headless";
            options.verbose = options.verbose || name == "--verbose";
            options.refuseSocial = options.refuseSocial || name == "--refuse-social";
            options.fullscreen = options.fullscreen || name == "--fullscreen";
            options.mute = options.mute || name == "--mute";
            options.stats = options.stats || name == "--stats";
            options.autoplay = options.autoplay || name == "--autoplay";
            options.stateHashes = options.stateHashes || name == "--state-hashes";
            continue;
        }
        if (i + 1 >= argc) {
            error = name + " needs a value";
            return false;
        }
        // Takes the next word whatever it looks like, so "--data --mute" names a folder "--mute"
        // and does not silence the game. The increment keeps the loop from reading the value as an
        // option.
        const std::string value = argv[++i];
        if (name == "--device-name") {
            // May be empty: the device then names itself "N/A".
            options.deviceName = value;
            // Skips the common test for an empty value further down, which would refuse the empty
            // name allowed here.
            continue;
        }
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
        } else if (name == "--level") {
            good = readLevel(value, options.level);
        } else if (name == "--noise") {
            good = readNonNegative(value, options.noise) && options.noise <= 90.0;
        } else if (name == "--think") {
            good = readNonNegative(value, options.think) && options.think <= 60.0;
        } else if (name == "--seed") {
            // Every 32-bit seed, also where long has only 32 bits (32-bit ARM).
            long long seed = 0;
            // 4294967295 is the largest seed taken; 4294967296 and -1 are read as numbers but
            // refused by the range.
            good = readInt(value, seed) && seed >= 0 && seed <= 0xFFFFFFFFLL;
            options.seed = static_cast<unsigned long>(seed);
        } else if (name == "--frames") {
            good = readInt(value, options.frames) && options.frames >= 0;
        } else if (name == "--frame-time") {
            good = readSeconds(value, options.frameTime);
        } else if (name == "--script") {
            options.scriptPath = value;
        } else if (name == "--record") {
            options.recordPath = value;
        } else {
            // The only option with a value left at this point is --screenshot. A new one needs its
            // branch above, or its value would end up as the screenshot path.
            options.screenshotPath = value;
        }
        // Matters for the folder and file options, which have no reader of their own: an empty
        // --data is reported as an error and not quietly taken as "use the default".
        good = good && !value.empty();
        if (!good) {
            error = "bad value for " + name + ": '" + value + "'";
            if (name == "--level") error += " (A.L: area A from 1 to 8, level L from 1 to 12)";
            return false;
        }
    }
    return true;
}

std::string optionsUsage(const std::string& programName) {
    std::string text = "Usage: " + programName + " [options]\n";
    for (const OptionRow& row : optionTable()) {
        std::string left = row.name;
        if (*row.argument) left += std::string(" ") + row.argument;
        // Pads the left column to 21 characters, or to one more than its length if that is
        // greater, so at least one space always parts it from the summary. "--size WxH" has 10
        // characters and gets 11 spaces. The key list below does the same with a width of 9.
        left.resize(std::max<size_t>(left.size() + 1, 21), ' ');
        text += "  " + left + row.summary + "\n";
    }
    text += "Keys in the window:\n";
    for (const KeyRow& row : keyTable()) {
        std::string left = row.key;
        left.resize(std::max<size_t>(left.size() + 1, 9), ' ');
        text += "  " + left + row.action + "\n";
    }
    return text;
}

}  // namespace host
