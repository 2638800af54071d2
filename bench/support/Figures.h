#pragma once

// The figures a benchmark program measures, each against its goal, printed as
// one table when the program ends; the program fails when a figure misses it.
// `make bench` gathers the tables of every program.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace benchfig {

// One measured figure: "at most" goals are ceilings, the others floors.
struct Figure {
    double value = 0.0;
    double goal = 0.0;
    bool atMost = true;
    std::string unit;
    bool met() const { return atMost ? value <= goal : value >= goal; }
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

// Prints the table of figures (Markdown rows) and returns the program's exit status.
inline int report() {
    int status = 0;
    for (const auto& [name, figure] : figures()) {
        std::printf("| %s | %.3g%s | %s %.3g%s | %s |\n", name.c_str(), figure.value, figure.unit.c_str(),
                    figure.atMost ? "<=" : ">=", figure.goal, figure.unit.c_str(), figure.met() ? "ok" : "MISSED");
        if (!figure.met()) status = 1;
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
