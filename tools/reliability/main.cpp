// fizzle_probe: the in-process side of the reliability campaigns
// (tools/reliability/campaigns.py runs it, one process a case).
#include "Probes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Exit code 2 is kept for bad arguments, apart from the codes the probes return.
int usage() {
    std::fprintf(stderr,
                 "usage:\n"
                 "  fizzle_probe session PACKAGE DATA [WIDTHxHEIGHT] [FRAMES] [FRAME-SECONDS]\n"
                 "  fizzle_probe soak PACKAGE DATA FRAMES [SEED]\n"
                 "  fizzle_probe save-loop DATA\n"
                 "  fizzle_probe check-saves DATA\n");
    return 2;
}

// The whole text must be a number: "900" gives 900, while "900x", an empty text or a missing
// argument gives the fallback.
unsigned long number(const char* text, unsigned long fallback) {
    if (!text) return fallback;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return end && *end == '\0' && end != text ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    // Each mode needs at least one folder. A session or soak with too few arguments matches no
    // branch below and ends in the usage text too.
    if (argc < 3) return usage();
    const std::string mode = argv[1];
    if (mode == "session" && argc >= 4) {
        int width = 320;
        int height = 480;
        if (argc >= 5 && std::sscanf(argv[4], "%dx%d", &width, &height) != 2) return usage();
        const float frameTime = argc >= 7 ? std::strtof(argv[6], nullptr) : 1.0f / 60.0f;
        // Written as a negated range so that NaN, which fails every comparison, is refused as
        // well. Text that is no number reads as 0 and is refused too.
        if (!(frameTime > 0.0f && frameTime <= 1.0f)) return usage();
        return reliability::runSession(argv[2], argv[3], width, height, number(argc >= 6 ? argv[5] : nullptr, 9000),
                                       frameTime);
    }
    if (mode == "soak" && argc >= 5) {
        return reliability::runSoak(argv[2], argv[3], number(argv[4], 0),
                                    static_cast<unsigned>(number(argc >= 6 ? argv[5] : nullptr, 1)));
    }
    // Does not return: the loop ends when the process is killed.
    if (mode == "save-loop") return reliability::runSaveLoop(argv[2]);
    if (mode == "check-saves") return reliability::checkSaves(argv[2]);
    return usage();
}
