// Timing a front end against the plain hidapi loop on the same emulated Zeptu: runs of the two
// alternate, so that load from elsewhere on the machine (it is shared) hits both alike, and the
// ratio is the median of the ratios of neighbouring runs. Next to the time, the CPU each side
// spends per page: this process's (all its threads, the emulated Zeptu's included on both
// sides) and, where the front end has one, a server's it makes work (the window's X server).
#pragma once

#include <cstdio>
#include <functional>

namespace bench {

// One run of a front end: its own seconds, from the user's action until it is done, and the CPU
// seconds this process spent meanwhile.
struct Run {
    double seconds;
    double cpuSeconds;
};

struct RatioRow {
    const char* name;
    int repetitions;
    std::function<Run()> frontEnd;  // runs the command once
    std::function<void()> plain;    // the same requests as a plain loop
    double goal;                    // the ratio the front end must stay within
    int pages;                      // pages one run exchanges (for the CPU per page)
};

// The CPU seconds this process has used so far, all its threads, user and system.
double ProcessCpuSeconds();

// Runs `run` and returns its seconds and the CPU seconds this process spent on it.
Run Measure(const std::function<void()>& run);

// A server process a front end makes work, with the CPU clock of it the benchmark reads.
struct Server {
    const char* name = nullptr;          // nullptr: there is none
    std::function<double()> cpuSeconds;  // its CPU seconds so far
};

// Runs `row` (repetitions × scale pairs after one warm-up of each) and prints two lines to `out`:
// the median times, the plain runs' spread ((slowest - fastest) / median, the machine's noise),
// the ratio and whether it is within the goal; then the median CPU per page of each side, their
// ratio against `cpuGoal`, and the server's CPU per page during each side's runs.
void MeasureRatio(const char* frontEndName, const RatioRow& row, int scale, std::FILE* out = stdout,
                  double cpuGoal = 1.5, const Server& server = {});

}  // namespace bench
