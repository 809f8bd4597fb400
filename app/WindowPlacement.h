// Where a window opens on its screen: at the position asked for when its whole frame fits the
// screen's available area, else moved just enough to fit.
#pragma once

#include <QPoint>
#include <QRect>

namespace app {

// The top-left corner for a frame (window and decorations) of `frame`'s size asked for at
// `frame`'s top-left, within `available` (the screen's area not taken by panels, in the same
// device-independent coordinates). `frame`'s own top-left when the frame lies wholly inside
// `available`; otherwise each coordinate is moved the least distance that brings that side
// inside. A frame wider or taller than `available` keeps its left or top edge on it, so the
// title bar and the menus stay reachable.
QPoint PlaceWithin(const QRect& frame, const QRect& available);

}  // namespace app
