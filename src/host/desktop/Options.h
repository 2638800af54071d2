#pragma once

#include <optional>
#include <string>

namespace host {

// What the command line of fizzlecrate asks for.
struct Options {
    int width = 640;
    int height = 960;
    std::string language;    // two-letter code; empty = from the locale
    std::string dataDir;     // writable directory; empty = the user's data directory
    std::string packageDir;  // empty = found beside the executable or in the source tree
    bool headless = false;
    long frames = -1;  // frames to run; -1 = until the window closes (headless: the script's length, else 1)
    double frameTime = 1.0 / 60.0;
    std::string scriptPath;
    std::string recordPath;
    std::string screenshotPath;
    bool verbose = false;       // print what the game asks of the social service, web and mail
    bool refuseSocial = false;  // the social service stand-in refuses logins, scores and achievements
    std::optional<std::string> deviceName;  // "MAKER/MODEL"; unset = the machine's DMI names
    bool help = false;
    // The automatic player plays the level (headless), with its skill and seed.
    bool autoplay = false;
    double noise = 1.0;  // aim spread, degrees
    double think = 3.0;  // mean seconds of aiming a shot
    unsigned long seed = 1;
    // --level A.L: the level to go to at once, counted from 0; -1 = none given.
    int startArea = -1;
    int startLevel = -1;
};

// Reads argv into options. Returns false with a message for people when an
// option is unknown, lacks its value or has a bad one.
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// The --help text.
std::string optionsUsage(const std::string& programName);

}  // namespace host
