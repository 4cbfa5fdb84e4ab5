#pragma once

#include <QRect>

#include <optional>
#include <vector>

namespace vorla {

// Where a window may go on a screen without covering the windows there:
// the first of `corners` (top-left points, best first) with room for at
// least `least` that covers none of `taken`, at `wanted` or as much of it
// as that corner leaves. Sizes and rectangles are frames (title bar and
// borders included). Nothing when no corner has room.
std::optional<QRect> FreeRoom(const QRect& available, const std::vector<QRect>& taken,
                              const std::vector<QPoint>& corners, QSize least, QSize wanted);

// The corners beside each of `taken`: right of it (at its top, then at the
// screen's top) and below it (at its left, then at the screen's left).
std::vector<QPoint> CornersBeside(const QRect& available, const std::vector<QRect>& taken);

} // namespace vorla
