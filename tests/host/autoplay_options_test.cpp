#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/runner/Options.h"

namespace {

// The automatic player's aim and pace take only what a hand and a person can
// give: past the range the command line refuses the value (and exits 2).
TEST(AutoplayOptions, NoiseAndThinkStayInAHumanRange) {
    struct Case {
        const char* option;
        const char* value;
        bool good;
    };
    const Case cases[] = {
        {"--noise", "0", true},    {"--noise", "90", true},   {"--noise", "90.5", false}, {"--noise", "1e6", false},
        {"--noise", "1e9", false}, {"--noise", "-1", false},  {"--think", "0", true},     {"--think", "60", true},
        {"--think", "61", false},  {"--think", "1e9", false},
    };
    for (const Case& c : cases) {
        std::vector<const char*> args{"fizzlecrate", "--autoplay", c.option, c.value};
        host::Options options;
        std::string error;
        EXPECT_EQ(host::parseOptions(static_cast<int>(args.size()), args.data(), options, error), c.good)
            << c.option << " " << c.value;
        if (!c.good) {
            EXPECT_EQ(error, std::string("bad value for ") + c.option + ": '" + c.value + "'");
        }
    }
}

}  // namespace
