// Timing a front end against the plain hidapi loop.
#include "bench/Ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void MeasureRatio(const char* frontEndName, const RatioRow& row, int scale, std::FILE* out) {
    std::vector<double> frontEnd;
    std::vector<double> plain;
    std::vector<double> ratios;
    row.frontEnd();  // warm-up
    row.plain();
    for (int i = 0; i < row.repetitions * scale; ++i) {
        frontEnd.push_back(row.frontEnd());
        plain.push_back(Seconds(row.plain));
        ratios.push_back(frontEnd.back() / plain.back());
    }
    const double ratio = Median(ratios);
    const auto [fastest, slowest] = std::minmax_element(plain.begin(), plain.end());
    std::fprintf(out,
                 "%-27s %3zu pairs  %s %8.2f ms  plain %8.2f ms (noise %4.0f%%)  "
                 "best %8.2f / %8.2f ms  ratio %.3f (best %.3f)  goal <= %.2f %s\n",
                 row.name, frontEnd.size(), frontEndName, Median(frontEnd) * 1e3,
                 Median(plain) * 1e3, (*slowest - *fastest) / Median(plain) * 100.0,
                 *std::min_element(frontEnd.begin(), frontEnd.end()) * 1e3, *fastest * 1e3, ratio,
                 *std::min_element(frontEnd.begin(), frontEnd.end()) / *fastest, row.goal,
                 ratio <= row.goal ? "ok" : "MISSED");
    std::fflush(out);
}

}  // namespace bench
