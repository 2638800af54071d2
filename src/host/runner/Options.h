#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// A level to start in: area and level, both counted from 1 as the map shows them.
struct LevelChoice {
    int area = 1;
    int level = 1;
};

// What the command line of fizzlecrate asks for.
struct Options {
    int width = 640;
    int height = 960;
    std::string language;    // two-letter code; empty = from the locale
    std::string dataDir;     // writable directory; empty = the user's data directory
    std::string packageDir;  // folder or zip archive; empty = found beside the executable or in the source tree
    bool headless = false;
    long frames = -1;  // frames to run; -1 = until the window closes (headless: the script's length, else 1)
    double frameTime = 1.0 / 60.0;
    std::string scriptPath;
    std::string recordPath;
    std::string screenshotPath;
    bool fullscreen = false;
    bool mute = false;
    std::optional<LevelChoice> level;       // start straight into this level
    bool verbose = false;                   // debug lines, and what the game asks of the social service, web and mail
    bool refuseSocial = false;              // the social service stand-in refuses logins, scores and achievements
    std::optional<std::string> deviceName;  // "MAKER/MODEL"; unset = the machine's DMI names
    // Print the window session's renderer and frame pacing at its end.
    bool stats = false;
    // Headless: print the board's state hash every second of a level.
    bool stateHashes = false;
    bool help = false;
    // The automatic player plays the level (headless), with its skill and seed.
    bool autoplay = false;
    double noise = 1.0;  // aim spread, degrees
    double think = 3.0;  // mean seconds of aiming a shot
    unsigned long seed = 1;
};

// One row of the option table that --help and the manual page are written from.
struct OptionRow {
    const char* name;      // "--size"
    const char* argument;  // "WxH"; empty for a switch
    const char* summary;   // one line for --help
    const char* details;   // the manual page's paragraph (may be empty: the summary serves)
};

// Every option in the order --help lists them.
const std::vector<OptionRow>& optionTable();

// A key of the window and what it does, for --help and the manual page.
struct KeyRow {
    const char* key;
    const char* action;
};

// The window's keys.
const std::vector<KeyRow>& keyTable();

// Reads argv into options. Returns false with a message for people when an
// option is unknown, lacks its value or has a bad one.
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// The --help text.
std::string optionsUsage(const std::string& programName);

}  // namespace host
