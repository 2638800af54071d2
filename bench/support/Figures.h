#pragma once

// The figures a benchmark program measures, each against its goal, printed as
// one table when the program ends; the program fails when a figure misses it.
// `make bench` gathers the tables of every program.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace benchfig {

// One measured figure: "at most" goals are ceilings, the others floors.
struct Figure {
    double value = 0.0;
    double goal = 0.0;
    bool atMost = true;
    std::string unit;
    // Against a fixed goal rather than a reference of the same run: the load moves it.
    bool absolute = false;
    bool met() const { return atMost ? value <= goal : value >= goal; }
    // False for the marks of a measurement that failed (1e9 for a ceiling, 0
    // for a floor): those fail whatever the load.
    bool measured() const { return atMost ? value < 1e9 : value > 0.0; }
};

// Figures by name, in name order; a figure measured again replaces the old value.
inline std::map<std::string, Figure>& figures() {
    static std::map<std::string, Figure> all;
    return all;
}

// Records a figure that must not exceed its goal (a ratio, a size).
inline void atMost(const std::string& name, double value, double goal, const std::string& unit = "") {
    figures()[name] = Figure{value, goal, true, unit};
}

// Records a figure that must reach its goal (a speed).
inline void atLeast(const std::string& name, double value, double goal, const std::string& unit = "") {
    figures()[name] = Figure{value, goal, false, unit};
}

// The same for a figure whose goal is absolute (real time, a share of a core,
// milliseconds) rather than a ratio to a reference timed beside it.
inline void absoluteAtMost(const std::string& name, double value, double goal, const std::string& unit = "") {
    figures()[name] = Figure{value, goal, true, unit, true};
}
inline void absoluteAtLeast(const std::string& name, double value, double goal, const std::string& unit = "") {
    figures()[name] = Figure{value, goal, false, unit, true};
}

// The one-minute load average, and whether it exceeds the machine's cores:
// then an absolute figure says more about the other work than about this.
inline double loadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = 0.0;
    file >> load;
    return load;
}
inline bool overloaded(double load) { return load > static_cast<double>(sysconf(_SC_NPROCESSORS_ONLN)); }

// value / reference; a reference that took no time measured nothing, and the
// ratio is then far above any goal rather than a passing 0.
inline double ratio(double value, double reference) { return reference > 0.0 ? value / reference : 1e9; }

// A figure with the digits that matter at its size.
inline std::string formatted(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), value < 0.1 ? "%.4f" : value < 10.0 ? "%.3f" : "%.1f", value);
    return text;
}

// Prints the table of figures (Markdown rows) and returns the program's exit status.
inline int report() {
    int status = 0;
    const double load = loadAverage();
    char loadText[64];
    std::snprintf(loadText, sizeof(loadText), "load %.1f", load);
    for (const auto& [name, figure] : figures()) {
        const bool judged = !figure.absolute || !overloaded(load) || !figure.measured();
        const std::string verdict = !judged        ? std::string("not judged (") + loadText + ")"
                                    : figure.met() ? "ok"
                                                   : "MISSED";
        std::printf("| %s%s | %s%s | %s %s%s | %s |\n", name.c_str(),
                    figure.absolute ? (std::string(" (") + loadText + ")").c_str() : "",
                    formatted(figure.value).c_str(), figure.unit.c_str(),
                    figure.atMost ? "<=" : ">=", formatted(figure.goal).c_str(), figure.unit.c_str(), verdict.c_str());
        if (judged && !figure.met()) status = 1;
    }
    if (figures().empty()) {
        std::printf("| (no figure measured) | | | MISSED |\n");
        status = 1;
    }
    std::fflush(stdout);
    return status;
}

// The main of a Google Benchmark program that records figures: runs the
// benchmarks, then prints the figures and fails when one missed its goal.
inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return report();
}

}  // namespace benchfig
