#include "ui/common/window_room.h"

#include <algorithm>

namespace vorla {

namespace {

// The size at `corner` that keeps clear of every window in `taken`, cutting
// the width or the height at each one in the way (whichever keeps more).
std::optional<QSize> ClearSize(const QPoint& corner, QSize size, const std::vector<QRect>& taken,
                               QSize least) {
    for (std::size_t round = 0; round <= taken.size(); ++round) {
        const QRect room(corner, size);
        const auto in = std::find_if(taken.begin(), taken.end(),
                                     [&](const QRect& t) { return t.intersects(room); });
        if (in == taken.end())
            return size;
        const QSize narrower(in->left() - corner.x(), size.height());
        const QSize shorter(size.width(), in->top() - corner.y());
        const bool narrowerFits = narrower.width() >= least.width();
        const bool shorterFits = shorter.height() >= least.height();
        if (!narrowerFits && !shorterFits)
            return std::nullopt;
        const auto area = [](QSize s) { return qint64(s.width()) * s.height(); };
        size =
            !shorterFits || (narrowerFits && area(narrower) >= area(shorter)) ? narrower : shorter;
    }
    return std::nullopt;
}

} // namespace

std::optional<QRect> FreeRoom(const QRect& available, const std::vector<QRect>& taken,
                              const std::vector<QPoint>& corners, QSize least, QSize wanted) {
    for (const QPoint& corner : corners) {
        if (!available.contains(corner))
            continue;
        const QSize onScreen(available.right() + 1 - corner.x(),
                             available.bottom() + 1 - corner.y());
        const QSize start = wanted.expandedTo(least).boundedTo(onScreen);
        if (start.width() < least.width() || start.height() < least.height())
            continue;
        if (const std::optional<QSize> size = ClearSize(corner, start, taken, least))
            return QRect(corner, *size);
    }
    return std::nullopt;
}

std::vector<QPoint> CornersBeside(const QRect& available, const std::vector<QRect>& taken) {
    std::vector<QPoint> corners;
    for (const QRect& t : taken) {
        corners.emplace_back(t.right() + 1, std::max(t.top(), available.top()));
        corners.emplace_back(t.right() + 1, available.top());
        corners.emplace_back(std::max(t.left(), available.left()), t.bottom() + 1);
        corners.emplace_back(available.left(), t.bottom() + 1);
    }
    return corners;
}

} // namespace vorla
