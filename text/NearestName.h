// The "did you mean" of every message about a misspelt name: a command, a key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The name in `names` closest to `given` (edit distance, ignoring case, a swap of two
// neighbouring letters counting as one edit), when it is close enough to be the one meant: at
// most two edits, or a third of the longer name's length for long names. The first of equally
// close names wins.
std::optional<std::string> NearestName(std::string_view given,
                                       const std::vector<std::string>& names);

// " (did you mean 'NAME'?)" for the nearest name, or nothing when none is close.
std::string DidYouMean(std::string_view given, const std::vector<std::string>& names);

}  // namespace text
