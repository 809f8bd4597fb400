// The three numbers of the progress indicator and the rule that keeps Position within Min..Max,
// as a native progress bar keeps it. The bar on the window's thread and the worker's shadow of
// it both follow this rule, so the shadow answers Position() exactly as the bar would.
#pragma once

#include <algorithm>

namespace app {

struct ProgressState {
    int min = 0;
    int max = 100;
    int position = 0;

    // Position becomes `value` held within min..max; min when the range is reversed.
    void SetPosition(int value) { position = max >= min ? std::clamp(value, min, max) : min; }
    void SetMin(int value) {
        min = value;
        SetPosition(position);
    }
    void SetMax(int value) {
        max = value;
        SetPosition(position);
    }

    bool operator==(const ProgressState&) const = default;
};

}  // namespace app
