// Timing a front end against the plain hidapi loop.
#include "bench/Ratio.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

// Takes a copy, so sorting leaves the caller's samples in the order they were measured. {4, 1, 3}
// gives 3 and {4, 1, 3, 2} gives 2.5. The list must not be empty, since the even branch would then
// index before its start.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

// Counts the CPU time of all threads of this process, so it can exceed the elapsed time; work done
// in another process is not in it.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Run Measure(const std::function<void()>& run) {
    const double cpu = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    run();
    // Braced initializers are evaluated left to right, so the elapsed time is taken before the CPU
    // clock is read again, and neither CPU reading falls inside it.
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ProcessCpuSeconds() - cpu};
}

// Front end and plain loop run alternately, so a slow drift of the machine touches both halves of
// a pair. `row.frontEnd` returns its own measurement, while the plain loop is measured here.
void MeasureRatio(const char* frontEndName, const RatioRow& row, int scale, std::FILE* out,
                  double cpuGoal, const Server& server) {
    // Without a server name the readings are all zero and `cpuSeconds` is not called.
    const auto serverCpu = [&server] { return server.name != nullptr ? server.cpuSeconds() : 0.0; };
    std::vector<double> frontEnd;
    std::vector<double> plain;
    std::vector<double> ratios;
    std::vector<double> frontEndCpu;
    std::vector<double> plainCpu;
    std::vector<double> cpuRatios;
    std::vector<double> frontEndServerCpu;
    std::vector<double> plainServerCpu;
    // Both warm-up results are discarded, so first-use costs stay out of the samples.
    row.frontEnd();  // warm-up
    row.plain();
    for (int i = 0; i < row.repetitions * scale; ++i) {
        double serverBefore = serverCpu();
        const Run front = row.frontEnd();
        double serverAfter = serverCpu();
        frontEndServerCpu.push_back(serverAfter - serverBefore);
        // The reading after the front end also starts the plain run's share, so no server time
        // between the two is lost.
        serverBefore = serverAfter;
        const Run base = Measure(row.plain);
        plainServerCpu.push_back(serverCpu() - serverBefore);

        frontEnd.push_back(front.seconds);
        plain.push_back(base.seconds);
        // The ratio is taken within each pair and the median over those. Front ends of 10, 20, 12
        // against 10, 20, 10 give 1, 1, 1.2 and so 1.0, where dividing the medians would give 1.2.
        ratios.push_back(front.seconds / base.seconds);
        frontEndCpu.push_back(front.cpuSeconds);
        plainCpu.push_back(base.cpuSeconds);
        // The floor of one microsecond keeps a plain run with no measurable CPU time from dividing
        // by zero.
        cpuRatios.push_back(front.cpuSeconds / std::max(base.cpuSeconds, 1e-6));
    }
    const double ratio = Median(ratios);
    // The spread of the plain runs is printed as noise: 9, 10 and 12 ms give (12 - 9) / 10 = 30%.
    const auto [fastest, slowest] = std::minmax_element(plain.begin(), plain.end());
    std::fprintf(out,
                 "%-27s %3zu pairs  %s %8.2f ms  plain %8.2f ms (noise %4.0f%%)  "
                 "best %8.2f / %8.2f ms  ratio %.3f (best %.3f)  goal <= %.2f %s\n",
                 row.name, frontEnd.size(), frontEndName, Median(frontEnd) * 1e3,
                 Median(plain) * 1e3, (*slowest - *fastest) / Median(plain) * 100.0,
                 *std::min_element(frontEnd.begin(), frontEnd.end()) * 1e3, *fastest * 1e3, ratio,
                 *std::min_element(frontEnd.begin(), frontEnd.end()) / *fastest, row.goal,
                 ratio <= row.goal ? "ok" : "MISSED");
    // Turns seconds per run into microseconds per page: 0.064 s over 64 pages is 1000 us.
    const double perPage = 1e6 / row.pages;
    const double cpuRatio = Median(cpuRatios);
    std::fprintf(out,
                 "%-27s CPU per page  %s %6.1f us  plain %6.1f us  ratio %.3f  goal <= %.2f %s", "",
                 frontEndName, Median(frontEndCpu) * perPage, Median(plainCpu) * perPage, cpuRatio,
                 cpuGoal, cpuRatio <= cpuGoal ? "ok" : "MISSED");
    if (server.name != nullptr) {
        std::fprintf(out, "  (%s: %.1f us with the %s, %.1f us with the plain loop)", server.name,
                     Median(frontEndServerCpu) * perPage, frontEndName,
                     Median(plainServerCpu) * perPage);
    }
    std::fprintf(out, "\n");
    std::fflush(out);
}

}  // namespace bench
