// Where a window opens on its screen.
#include "app/WindowPlacement.h"

#include <algorithm>

namespace app {
namespace {

// The start of a span of `length` asked for at `start`, moved the least to lie within
// [low, low + room); a span longer than the room starts at `low`.
int PlaceSpan(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

}  // namespace

QPoint PlaceWithin(const QRect& frame, const QRect& available) {
    return {PlaceSpan(frame.left(), frame.width(), available.left(), available.width()),
            PlaceSpan(frame.top(), frame.height(), available.top(), available.height())};
}

}  // namespace app
