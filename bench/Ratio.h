// Timing a front end against the plain hidapi loop on the same emulated Zeptu: runs of the two
// alternate, so that load from elsewhere on the machine (it is shared) hits both alike, and the
// ratio is the median of the ratios of neighbouring runs.
#pragma once

#include <cstdio>
#include <functional>

namespace bench {

struct RatioRow {
    const char* name;
    int repetitions;
    std::function<double()> frontEnd;  // runs the command once and returns its own seconds
    std::function<void()> plain;       // the same requests as a plain loop
    double goal;                       // the ratio the front end must stay within
};

// The seconds `run` takes.
double Seconds(const std::function<void()>& run);

// Runs `row` (repetitions × scale pairs after one warm-up of each) and prints one line: the
// median times, the plain runs' spread ((slowest - fastest) / median, the machine's noise), the
// ratio and whether it is within the goal, to `out`.
void MeasureRatio(const char* frontEndName, const RatioRow& row, int scale,
                  std::FILE* out = stdout);

}  // namespace bench
