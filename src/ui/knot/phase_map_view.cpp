/*
 * Paints a square window onto the dx/dy phase plane, in degrees, with axes and legend, and turns
 * pointer, wheel and key input into calls on its owner. The map, the dot and the texts are asked
 * of the owner at each use; the view itself keeps the viewed square, the cached pixmap and the
 * state of a drag or pan. Painting and hit testing share the layout from Arrange, through MapRect,
 * PointOf and PhaseAt, so they agree on where a phase lies. Changes of the viewed square go
 * through SetViewed, which clamps it and drops the cache. After a new map the owner has to call
 * MapChanged; for a moved dot a plain update() is enough.
 */
#include "ui/knot/phase_map_view.h"

#include "knot/analysis/knot_analysis.h"
#include "knot/notation.h"
#include "ui/common/user_language.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace vorla {

namespace {

constexpr int kMargin = 12;
constexpr int kLegendWidth = 250;
// Types past this many are summed up in one closing line, so that a rich map cannot push the
// legend out of the window.
constexpr int kLegendRows = 24;
constexpr double kLeastSpan = 2.0; // degrees across at the closest zoom
// One notch divides the viewed width by this: 360 degrees, then 288, then 230.4.
constexpr double kWheelZoom = 1.25;

// fmod keeps the sign of its argument, so a negative remainder needs a full turn added: -30 gives
// 330, and 725 gives 5.
double Wrap(double degrees) {
    const double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360.0 : r;
}

QColor ColourOf(const std::array<double, 3>& c) {
    return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2]));
}

// A tick step of 1, 2 or 5 times a power of ten, or 15, 30, 45 or 90
// degrees, with at least `pixels` between ticks.
double TickStep(double degreesPerPixel, double pixels) {
    // A map 600 pixels wide showing all 360 degrees has 0.6 degrees per pixel; with 48 pixels
    // between ticks at least 28.8 degrees are needed, so the step is 30.
    const double least = degreesPerPixel * pixels;
    for (double step :
         {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 45.0, 90.0, 180.0})
        if (step >= least)
            return step;
    // Reached on very small maps: at a side of 50 pixels, 7.2 degrees per pixel times 48 is 345.6,
    // which leaves ticks at 0 and 360.
    return 360.0;
}

// Gives just enough decimals to tell neighbouring ticks apart: none for a step of 5, one for 0.2,
// two for 0.05.
QString TickText(double degrees, double step) {
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    return DecimalText(degrees, decimals) + QStringLiteral("°");
}

} // namespace

PhaseMapView::PhaseMapView(PhaseMapViewOwner* owner, QWidget* parent)
    : QWidget(parent), m_owner(owner) {
    // Narrow, the legend goes below the map (a tab beside the settings window).
    setMinimumSize(300, 300);
    setMouseTracking(true); // the chamber under the pointer is named
    // Tab or a click gives this view the keyboard focus, without which keyPressEvent would not see
    // the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
}

// A null pixmap marks the cache as stale, and the next paintEvent draws it anew. The dot is
// painted over the cache, so moving it does not need this.
void PhaseMapView::MapChanged() {
    m_cache = QPixmap();
    update();
}

void PhaseMapView::Fit() {
    SetViewed({0, 0, 360, 360});
}

// Takes the side from the width alone, so the view stays square whatever height is passed. The
// side is settled first because the limits of the corner depend on it: left 350 with width 20
// becomes left 340. The view stops at 0 and 360 and does not wrap round the torus.
void PhaseMapView::SetViewed(QRectF viewed) {
    const double side = std::clamp(viewed.width(), kLeastSpan, 360.0);
    const double left = std::clamp(viewed.left(), 0.0, 360.0 - side);
    const double bottom = std::clamp(viewed.top(), 0.0, 360.0 - side);
    m_viewed = QRectF(left, bottom, side, side);
    MapChanged();
}

QRectF PhaseMapView::MapRect() const {
    return Arrange().map;
}

// Works out the layout from the current size, font and number of types, and keeps none of it, so
// there is nothing to refresh after a resize.
PhaseMapView::Arrangement PhaseMapView::Arrange() const {
    // Room for the tick labels and the axes' names, in the window's font.
    const QFontMetricsF metrics(font());
    const double left =
        metrics.lineSpacing() + metrics.horizontalAdvance(QStringLiteral("360°")) + 10;
    const double bottom = 2 * metrics.lineSpacing() + 8;
    // The legend's lines: three, a gap, and a row for each type shown.
    const PhaseMap* map = m_owner->map();
    // Without a map one row is assumed, enough for a layout to exist before the chambers are
    // known.
    const int rows = map ? std::min<int>(int(map->types.size()), kLegendRows) : 1;
    // The 3.5 lines are the steps DrawLegend takes before its first row, 1 + 1 + 1.5; the two must
    // be changed together.
    const double legendHeight = (3.5 + rows) * metrics.lineSpacing() + kMargin;
    // Beside or below, whichever leaves the larger map.
    const double besideSide =
        std::min(width() - kLegendWidth - left - kMargin, height() - kMargin - bottom);
    // Below, the right edge keeps room for half the last tick label.
    const double right = kMargin + metrics.horizontalAdvance(QStringLiteral("360°")) / 2;
    const double belowSide =
        std::min(width() - left - right, height() - kMargin - bottom - legendHeight);
    // A view 300 pixels wide would have less than 38 left beside the legend, so there the legend
    // goes below if the height allows a larger map. On a tie it stays beside.
    const bool below = belowSide > besideSide;
    // The floor keeps the side positive in a tiny window, as DegreesPerPixel divides by it.
    const double side = std::max(50.0, below ? belowSide : besideSide);
    const QRectF mapRect(left, double(kMargin), side, side);
    const QPointF legend = below ? QPointF(left, mapRect.bottom() + bottom + kMargin)
                                 : QPointF(mapRect.right() + kMargin, mapRect.top());
    return {mapRect, legend, below};
}

// Runs Arrange backwards for the case of the legend beside the map: the width gives the side, and
// the margin and label room are added to it. The allowances must match those in Arrange. For a
// narrow width the side can come out negative, and the minimum height takes over.
int PhaseMapView::HeightForWidth(int width) const {
    const QFontMetricsF metrics(font());
    const double left =
        metrics.lineSpacing() + metrics.horizontalAdvance(QStringLiteral("360°")) + 10;
    const double side = width - kLegendWidth - left - kMargin;
    return std::max(minimumHeight(),
                    int(std::ceil(side + kMargin + 2 * metrics.lineSpacing() + 8)));
}

// Phases grow upwards but pixels downwards, so dy is measured from the bottom edge, where the
// viewed rectangle's top() lies. With 360 degrees on 600 pixels, dy 90 is 150 pixels above that
// edge. Nothing is wrapped or clipped: a phase out of view gets a point outside the map.
QPointF PhaseMapView::PointOf(PhasePoint p) const {
    const QRectF r = MapRect();
    const double scale = r.width() / m_viewed.width();
    return {r.left() + (p.dx - m_viewed.left()) * scale,
            r.bottom() - (p.dy - m_viewed.top()) * scale};
}

// Undoes PointOf, but wraps the result, so the right edge of the whole map, at 360, reads as 0,
// the same phase on the torus.
PhasePoint PhaseMapView::PhaseAt(QPointF point) const {
    const QRectF r = MapRect();
    const double degrees = DegreesPerPixel();
    return {Wrap(m_viewed.left() + (point.x() - r.left()) * degrees),
            Wrap(m_viewed.top() + (r.bottom() - point.y()) * degrees)};
}

void PhaseMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // With no map there is nothing to cache; the owner's note says why, and an empty note means
    // that the work is still going on.
    if (!m_owner->map()) {
        painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                         Qt::AlignCenter | Qt::TextWordWrap,
                         m_owner->note().isEmpty() ? tr("Working out the chambers...")
                                                   : m_owner->note());
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The cache is measured in device pixels, so a screen with another scale also makes it stale:
    // 900 by 680 at a ratio of 1.5 needs 1350 by 1020.
    if (m_cache.isNull() || m_cache.size() != size() * ratio) {
        m_cache = QPixmap(size() * ratio);
        // Set before painting begins, so that the drawing methods can keep using the widget's own
        // coordinates.
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(palette().window().color());
        QPainter cache(&m_cache);
        DrawMap(cache);
        DrawAxes(cache);
        DrawLegend(cache);
    }
    painter.drawPixmap(0, 0, m_cache);
    // Painted over the cache, so that dragging the dot does not redraw the chambers.
    if (const std::optional<PhasePoint> dot = m_owner->dot()) {
        const QPointF at = PointOf(*dot);
        // The slack equals the dot's radius, so a dot is still drawn whole when its centre is on
        // the map's edge.
        if (MapRect().adjusted(-6, -6, 6, 6).contains(at)) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::white, 2));
            painter.setBrush(m_owner->dotOnWall() ? QColor(220, 0, 0) : QColor(0, 0, 0));
            painter.drawEllipse(at, 6, 6);
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(MapRect().adjusted(-3, -3, 3, 3));
    }
}

// Needs a map; paintEvent returns earlier when there is none.
void PhaseMapView::DrawMap(QPainter& painter) const {
    const PhaseMap& map = *m_owner->map();
    painter.save();
    // Zoomed in, polygons reach far beyond the map and would cover the labels and the legend. The
    // restore() below lifts the clip again for what is drawn outside.
    painter.setClipRect(MapRect());
    painter.setRenderHint(QPainter::Antialiasing);
    QPen wall(QColor(50, 50, 50), 0.6);
    wall.setCosmetic(true);
    for (std::size_t c = 0; c < map.chambers.size(); ++c) {
        // The types and typeOf are read only once the map is identified; until then the chambers
        // share one grey.
        const QColor fill =
            map.identified ? ColourOf(PhaseMapColour(map, map.typeOf[c])) : QColor(236, 236, 236);
        // A chamber can consist of several polygons, all filled with the colour of its type.
        for (const std::vector<PhasePoint>& piece : map.chambers[c].pieces) {
            QPolygonF polygon;
            for (const PhasePoint& p : piece)
                polygon << PointOf(p);
            painter.setPen(wall);
            painter.setBrush(fill);
            painter.drawPolygon(polygon);
        }
    }
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().windowText().color(), 1));
    // The frame comes last and unclipped, so that the fills do not cover it and its full line
    // shows.
    painter.drawRect(MapRect());
}

void PhaseMapView::DrawAxes(QPainter& painter) const {
    const QRectF r = MapRect();
    const QFontMetricsF metrics(font());
    const double step = TickStep(DegreesPerPixel(), 48);
    painter.setPen(QPen(palette().windowText().color(), 1));
    // Starts at the first multiple of the step in view: from 47 with step 10, ceil(4.7) gives 50.
    // The small slack keeps a tick at either end that rounding has pushed just outside.
    for (double d = std::ceil(m_viewed.left() / step - 1e-9) * step; d <= m_viewed.right() + 1e-9;
         d += step) {
        const double x = PointOf({d, 0}).x();
        painter.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() + 4));
        const QString text = TickText(d, step);
        painter.drawText(
            QPointF(x - metrics.horizontalAdvance(text) / 2, r.bottom() + 5 + metrics.ascent()),
            text);
    }
    // As for dx, but the ticks climb: top() is the lowest dy in view and bottom() the highest.
    for (double d = std::ceil(m_viewed.top() / step - 1e-9) * step; d <= m_viewed.bottom() + 1e-9;
         d += step) {
        const double y = PointOf({0, d}).y();
        painter.drawLine(QPointF(r.left() - 4, y), QPointF(r.left(), y));
        const QString text = TickText(d, step);
        painter.drawText(
            QPointF(r.left() - 6 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2 - 1),
            text);
    }
    const QString dx = tr("dx (x phase, with dz moved to 0)");
    painter.drawText(QPointF(r.center().x() - metrics.horizontalAdvance(dx) / 2,
                             r.bottom() + 6 + metrics.ascent() + metrics.lineSpacing()),
                     dx);
    // The turn for the upright label is undone afterwards, as DrawLegend goes on with the same
    // painter.
    painter.save();
    painter.translate(metrics.ascent() + 2, r.center().y());
    painter.rotate(-90);
    const QString dy = tr("dy");
    painter.drawText(QPointF(-metrics.horizontalAdvance(dy) / 2, 0), dy);
    painter.restore();
}

void PhaseMapView::DrawLegend(QPainter& painter) const {
    const PhaseMap& map = *m_owner->map();
    const QPointF corner = Arrange().legend;
    const double x = corner.x();
    const QFontMetricsF metrics(font());
    // Text is placed by its baseline, so the first line starts one ascent below the corner.
    double y = corner.y() + metrics.ascent();
    painter.setPen(palette().windowText().color());
    painter.drawText(QPointF(x, y), tr("Frequencies %1, %2, %3; dz = 0")
                                        .arg(map.frequency[0])
                                        .arg(map.frequency[1])
                                        .arg(map.frequency[2]));
    y += metrics.lineSpacing();
    painter.drawText(QPointF(x, y), tr("%n chambers", nullptr, int(map.chambers.size())));
    y += metrics.lineSpacing();
    // The same red that paintEvent gives a dot on a wall.
    painter.setBrush(QColor(220, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(x + 6, y - metrics.ascent() / 2 + 1), 5, 5);
    painter.setPen(palette().windowText().color());
    painter.drawText(
        QPointF(x + 18, y),
        tr("red: strands closer than %1° of phase").arg(DecimalText(kNearlyMeetingDegrees, 1)));
    y += 1.5 * metrics.lineSpacing();
    // Before identification there are no types to list, so the legend ends here.
    if (!map.identified) {
        painter.drawText(QPointF(x, y), tr("Identifying the knots..."));
        return;
    }
    QPen wall(QColor(50, 50, 50), 0.6);
    wall.setCosmetic(true);
    const int shown = std::min<int>(int(map.types.size()), kLegendRows);
    for (int t = 0; t < shown; ++t) {
        const PhaseMapType& type = map.types[std::size_t(t)];
        painter.setPen(wall);
        painter.setBrush(ColourOf(PhaseMapColour(map, t)));
        painter.drawRect(QRectF(x, y - metrics.ascent() + 2, 12, 12));
        painter.setPen(palette().windowText().color());
        painter.drawText(
            QPointF(x + 18, y),
            QStringLiteral("%1  %2 %")
                .arg(QString::fromStdString(SubscriptedNames(PhaseMapLabel(type, KnotWording()))))
                .arg(DecimalText(100.0 * type.area, 1)));
        y += metrics.lineSpacing();
    }
    // The loop has left y on the next free row. With 30 types, 24 are listed and this adds "and 6
    // more".
    if (int(map.types.size()) > shown)
        painter.drawText(QPointF(x + 18, y), tr("and %1 more").arg(int(map.types.size()) - shown));
}

void PhaseMapView::mousePressEvent(QMouseEvent* event) {
    if (!m_owner->map())
        return;
    // Panning may start anywhere in the view, also on the axes or the legend.
    if (event->button() == Qt::MiddleButton) {
        m_panning = true;
        m_panFrom = event->position();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<PhasePoint> dot = m_owner->dot();
    // Tested before the chambers, so that a press within 10 pixels of the dot grabs it rather than
    // choosing the chamber beneath, and before the map's bounds, so that a dot on the edge can be
    // grabbed too.
    if (dot && QLineF(PointOf(*dot), event->position()).length() <= 10) {
        m_dragging = true;
        return;
    }
    if (!MapRect().contains(event->position()))
        return;
    // On a wall the answer is -1 and the click does nothing. Otherwise the dot is sent to the
    // phase stored with the chamber, not to the point clicked.
    const int chamber = m_owner->ChamberAt(PhaseAt(event->position()));
    if (chamber >= 0)
        m_owner->Choose(m_owner->map()->chambers[std::size_t(chamber)].phase, false);
}

void PhaseMapView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_owner->map())
        return;
    if (m_panning) {
        const QPointF moved = event->position() - m_panFrom;
        // Moved along with the pointer, so that each event pans by its own distance and not by the
        // whole way since the press.
        m_panFrom = event->position();
        const double degrees = DegreesPerPixel();
        // The map follows the pointer, so the viewed square goes the other way: at 0.6 degrees per
        // pixel, 10 pixels to the right lower its left by 6. With the whole map in view, the
        // clamping in SetViewed leaves nothing to pan.
        SetViewed(m_viewed.translated(-moved.x() * degrees, moved.y() * degrees));
        return;
    }
    if (m_dragging && MapRect().contains(event->position())) {
        const PhasePoint p = PhaseAt(event->position());
        // Dragged phases are rounded to hundredths, so 123.4567 becomes 123.46. Outside the map
        // this branch is skipped, and the dot stays where it was last put.
        m_owner->Choose({std::round(p.dx * 100) / 100, std::round(p.dy * 100) / 100}, true);
        return;
    }
    if (!MapRect().contains(event->position())) {
        // Away from the map the line goes back to the chamber of the dot.
        m_owner->ShowChamberLine(m_owner->chamberLine());
        return;
    }
    m_owner->ShowChamberLine(m_owner->DescribeChamberAt(PhaseAt(event->position())));
    // Qt asks for a tip when the pointer rests; one already open is refreshed here so that it
    // names the chamber now under the pointer.
    if (QToolTip::isVisible())
        QToolTip::showText(event->globalPosition().toPoint(), toolTipAt(event->position()), this);
}

QString PhaseMapView::toolTipAt(QPointF point) const {
    // Over the map, the chamber under the pointer; elsewhere what the map does.
    if (m_owner->map() && MapRect().contains(point))
        return m_owner->DescribeChamberAt(PhaseAt(point));
    return toolTip();
}

void PhaseMapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton)
        m_panning = false;
    // The owner hears of the end of a real drag; a click that chose a chamber is complete at the
    // press.
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_owner->FinishDrag();
    }
}

void PhaseMapView::leaveEvent(QEvent*) {
    m_owner->ShowChamberLine(m_owner->chamberLine());
}

void PhaseMapView::wheelEvent(QWheelEvent* event) {
    // Qt counts 120 for one notch of a common wheel. Less than that divides to 0, and the event is
    // passed on to the parent.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0 || !m_owner->map()) {
        event->ignore();
        return;
    }
    // The phase under the pointer stays under it.
    const QRectF r = MapRect();
    const double degrees = DegreesPerPixel();
    const QPointF at = event->position();
    // Not taken from PhaseAt, whose wrapping would turn 360 at the right edge into 0 and make the
    // view jump.
    const double dx = m_viewed.left() + (at.x() - r.left()) * degrees;
    const double dy = m_viewed.top() + (r.bottom() - at.y()) * degrees;
    // Clamped before the corner is worked out, so that turning the wheel at either limit does not
    // shift the map. With 360 degrees on 600 pixels and the pointer in the middle, at 180, one
    // notch gives a side of 288 and a left of 180 - 300 * 0.48 = 36.
    const double side =
        std::clamp(m_viewed.width() / std::pow(kWheelZoom, notches), kLeastSpan, 360.0);
    const double scale = side / r.width();
    SetViewed(
        QRectF(dx - (at.x() - r.left()) * scale, dy - (r.bottom() - at.y()) * scale, side, side));
}

bool PhaseMapView::event(QEvent* event) {
    // Home, the arrows and the page keys are the map's, not the settings
    // window's shortcuts (this is its tool window).
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), toolTipAt(help->pos()), this);
        return true;
    }
    // Accepting the override makes Qt send the key on as an ordinary press, which keyPressEvent
    // then handles. A key added there needs a case here if a shortcut might claim it.
    if (event->type() == QEvent::ShortcutOverride) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void PhaseMapView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Control wins when both modifiers are held.
    const double step = mods & Qt::ControlModifier ? 10.0 : mods & Qt::ShiftModifier ? 0.1 : 1.0;
    switch (event->key()) {
    case Qt::Key_Left:
        m_owner->MoveDotBy(-step, 0);
        break;
    case Qt::Key_Right:
        m_owner->MoveDotBy(step, 0);
        break;
    case Qt::Key_Up:
        m_owner->MoveDotBy(0, step);
        break;
    case Qt::Key_Down:
        m_owner->MoveDotBy(0, -step);
        break;
    case Qt::Key_PageUp:
        m_owner->StepToNextChamber(1);
        break;
    case Qt::Key_PageDown:
        m_owner->StepToNextChamber(-1);
        break;
    case Qt::Key_Home:
        Fit();
        break;
    default:
        // Keys without a use here go to the base class, which lets them travel on to the parent.
        QWidget::keyPressEvent(event);
    }
}

} // namespace vorla
