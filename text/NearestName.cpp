// The "did you mean" of every message about a misspelt name.
#include "text/NearestName.h"

#include <algorithm>
#include <cctype>

namespace text {

namespace {

// The cast to unsigned char matters because std::tolower is undefined for negative values other
// than EOF, which a plain char may hold.
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Optimal string alignment distance, case folded.
std::size_t Distance(std::string_view a, std::string_view b) {
    // d[i][j] is the distance between the first i characters of a and the first j of b, so row and
    // column 0 are pure deletions and insertions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Swapped neighbours cost one edit instead of two: for "lsit" and "list", d[3][3]
            // becomes d[1][1] + 1 = 1.
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) &&
                Lower(a[i - 2]) == Lower(b[j - 1])) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> NearestName(std::string_view given,
                                       const std::vector<std::string>& names) {
    // Names are short; anything much longer is no misspelling, and is not worth the table.
    constexpr std::size_t kLongest = 64;
    // Without the empty check, an empty name would match any name of one or two characters.
    if (given.empty() || given.size() > kLongest) return std::nullopt;
    std::optional<std::string> nearest;
    std::size_t best = 0;
    for (const std::string& name : names) {
        const std::size_t distance = Distance(given, name);
        // Integer division: a longer length of 8 still allows 2 edits, 9 allows 3.
        const std::size_t allowed =
            std::max<std::size_t>(2, std::max(given.size(), name.size()) / 3);
        // best means nothing until nearest is set, hence the test of nearest first.
        if (distance > allowed || (nearest && distance >= best)) continue;
        nearest = name;
        best = distance;
    }
    return nearest;
}

std::string DidYouMean(std::string_view given, const std::vector<std::string>& names) {
    const auto nearest = NearestName(given, names);
    return nearest ? " (did you mean '" + *nearest + "'?)" : "";
}

}  // namespace text
