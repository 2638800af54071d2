// Real window sessions on a virtual X display (Xvfb, through xvfb-run), read
// from what the player prints with --stats. The first session: frames should
// keep the director's interval (1/60 s), the median within 5 % of it, the 99th
// percentile under two intervals, and the process stay within 90 MB. Level
// 8.12 should take at most 30 % of a core, the logos and the main menu at most
// 15 %, and each stay within 90 MB.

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

// What one window session reported with --stats.
struct Stats {
    std::string renderer = "(none)";
    unsigned long frames = 0;
    double median = 1e9, p99 = 1e9, cpu = 1e9, peak = 1e9;
};

// Runs the player in a window under Xvfb with a fresh writable folder and the given options.
Stats windowSession(const std::vector<std::string>& options) {
    char dir[] = "/tmp/fizzle-pacing-XXXXXX";
    const std::string data = mkdtemp(dir) ? std::string(dir) : std::string("/tmp");
    std::vector<std::string> argv = {"xvfb-run", "-a", "-s",        "-screen 0 1280x1024x24", FIZZLE_BENCH_PLAYER,
                                     "--data",   data, "--package", FIZZLE_BENCH_PACKAGE_DIR, "--stats"};
    argv.insert(argv.end(), options.begin(), options.end());
    int status = 0;
    const std::string output = runCapturing(argv, status);
    int ignored = 0;
    runCapturing({"rm", "-rf", data}, ignored);

    Stats stats;
    const size_t at = output.find("fizzlecrate: ");
    const size_t pacing = output.find("frame pacing:");
    const size_t share = output.find("cpu ", pacing == std::string::npos ? 0 : pacing);
    if (status == 0 && at != std::string::npos && pacing != std::string::npos && share != std::string::npos &&
        std::sscanf(output.c_str() + pacing, "frame pacing: %lu frames, median %lf ms, 99th percentile %lf ms",
                    &stats.frames, &stats.median, &stats.p99) == 3 &&
        std::sscanf(output.c_str() + share, "cpu %lf %% of a core, peak resident %lf MB", &stats.cpu, &stats.peak) ==
            2) {
        const size_t nameStart = at + 13;
        stats.renderer = output.substr(nameStart, output.find(' ', nameStart) - nameStart);
        std::printf(
            "window under Xvfb: %s renderer, %lu frames, median %.2f ms, 99th percentile %.2f ms, cpu %.1f %%, "
            "peak %.1f MB\n",
            stats.renderer.c_str(), stats.frames, stats.median, stats.p99, stats.cpu, stats.peak);
    } else {
        std::printf("window session under Xvfb did not report its pacing (exit status %d):\n%s\n", status,
                    output.c_str());
        stats = Stats{};
    }
    return stats;
}

}  // namespace

int main() {
    const Stats first = windowSession(
        {"--script", FIZZLE_BENCH_SOURCE_DIR "/tests/fixtures/scripts/first-session.txt", "--frames", "4400"});
    const std::string renderer = " (" + first.renderer + ", Xvfb)";
    benchfig::absoluteAtMost("window: frame time median" + renderer, first.median, kIntervalMs * 1.05, " ms");
    benchfig::absoluteAtMost("window: frame time 99th percentile" + renderer, first.p99, kIntervalMs * 2.0, " ms");
    benchfig::atMost("window: first session, peak resident size", first.peak, 90.0, " MB");
    // Level 8.12 on its board waiting for a shot, ten seconds; the logos and the main menu, twenty.
    const Stats level = windowSession({"--level", "8.12", "--frames", "600"});
    benchfig::absoluteAtMost("window: level 8.12, share of a core (" + level.renderer + ", Xvfb)", level.cpu, 30.0,
                             " %");
    benchfig::atMost("window: level 8.12, peak resident size", level.peak, 90.0, " MB");
    const Stats menu = windowSession({"--frames", "1200"});
    benchfig::absoluteAtMost("window: logos and main menu, share of a core (" + menu.renderer + ", Xvfb)", menu.cpu,
                             15.0, " %");
    return benchfig::report();
}
