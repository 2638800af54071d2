// The frame pacing of a real window session: the player runs the first-session
// script in a window on a virtual X display (Xvfb, through xvfb-run) with
// --stats, and its median and 99th-percentile frame times are read from what
// it prints. Frames should keep the director's interval (1/60 s): the median
// within 5 % of it, the 99th percentile under two intervals.

#include "support/Figures.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double kIntervalMs = 1000.0 / 60.0;

// Runs argv with its output read back; the exit status in status.
std::string runCapturing(const std::vector<std::string>& argv, int& status) {
    int ends[2];
    status = -1;
    if (pipe(ends) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        close(ends[1]);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(ends[1]);
    std::string output;
    char buffer[4096];
    ssize_t got;
    while (child > 0 && (got = read(ends[0], buffer, sizeof(buffer))) > 0) output.append(buffer, size_t(got));
    close(ends[0]);
    if (child > 0) waitpid(child, &status, 0);
    return output;
}

}  // namespace

int main() {
    char dir[] = "/tmp/fizzle-pacing-XXXXXX";
    const std::string data = mkdtemp(dir) ? std::string(dir) : std::string("/tmp");
    int status = 0;
    const std::string output = runCapturing(
        {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", FIZZLE_BENCH_PLAYER, "--data", data, "--package",
         FIZZLE_BENCH_PACKAGE_DIR, "--script", FIZZLE_BENCH_SOURCE_DIR "/tests/fixtures/scripts/first-session.txt",
         "--frames", "4400", "--stats"},
        status);
    const std::vector<std::string> cleanup = {"rm", "-rf", data};
    int ignored = 0;
    runCapturing(cleanup, ignored);

    const size_t at = output.find("fizzlecrate: ");
    const size_t pacing = output.find("frame pacing:");
    double median = 1e9, p99 = 1e9, cpu = 1e9, peak = 1e9;
    unsigned long frames = 0;
    std::string renderer = "(none)";
    if (status == 0 && at != std::string::npos && pacing != std::string::npos &&
        std::sscanf(output.c_str() + pacing, "frame pacing: %lu frames, median %lf ms, 99th percentile %lf ms", &frames,
                    &median, &p99) == 3) {
        const size_t nameStart = at + 13;
        renderer = output.substr(nameStart, output.find(' ', nameStart) - nameStart);
        std::printf("window session under Xvfb: %s renderer, %lu frames\n", renderer.c_str(), frames);
        const size_t share = output.find("cpu ", pacing);
        if (share != std::string::npos)
            std::sscanf(output.c_str() + share, "cpu %lf %% of a core, peak resident %lf MB", &cpu, &peak);
    } else {
        std::printf("window session under Xvfb did not report its pacing (exit status %d):\n%s\n", status,
                    output.c_str());
    }
    benchfig::absoluteAtMost("window: frame time median (" + renderer + ", Xvfb)", median, kIntervalMs * 1.05, " ms");
    benchfig::absoluteAtMost("window: frame time 99th percentile (" + renderer + ", Xvfb)", p99, kIntervalMs * 2.0,
                             " ms");
    benchfig::absoluteAtMost("window: first session, share of a core (" + renderer + ", Xvfb)", cpu, 30.0, " %");
    benchfig::atMost("window: first session, peak resident size", peak, 90.0, " MB");
    return benchfig::report();
}
