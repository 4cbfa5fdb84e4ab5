#include "ui/phase_map_window.h"

#include "knot/knot_answers.h"
#include "knot/knot_report.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <numeric>

namespace vorla {

namespace {

constexpr int kMargin = 12;
constexpr int kLegendWidth = 250;
constexpr int kLegendRows = 24;
// Maps of frequencies up to this are cut on the GUI thread (under 10 ms).
constexpr int kQuickChambers = 24;

double Wrap(double degrees) {
    const double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360.0 : r;
}

QColor ColourOf(const std::array<double, 3>& c) {
    return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2]));
}

} // namespace

// Draws the map (cached in a pixmap, as it changes far less often than the
// dot) and turns clicks and drags into phases.
class PhaseMapWindow::MapView : public QWidget {
public:
    explicit MapView(PhaseMapWindow* owner) : QWidget(owner), m_owner(owner) {
        setMinimumSize(360 + kLegendWidth, 360);
        setMouseTracking(false);
    }

    void MapChanged() {
        m_cache = QPixmap();
        update();
    }

    QRectF MapRect() const {
        const double side = std::max(
            50.0, std::min(double(width() - kLegendWidth), double(height())) - 2 * kMargin);
        return {double(kMargin), double(kMargin), side, side};
    }
    QPointF PointOf(PhasePoint p) const {
        const QRectF r = MapRect();
        return {r.left() + p.dx / 360.0 * r.width(), r.bottom() - p.dy / 360.0 * r.height()};
    }
    PhasePoint PhaseAt(QPointF point) const {
        const QRectF r = MapRect();
        return {Wrap((point.x() - r.left()) / r.width() * 360.0),
                Wrap((r.bottom() - point.y()) / r.height() * 360.0)};
    }
    double DegreesPerPixel() const { return 360.0 / MapRect().width(); }

protected:
    void resizeEvent(QResizeEvent*) override { m_cache = QPixmap(); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (!m_owner->m_map) {
            painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                             Qt::AlignCenter | Qt::TextWordWrap,
                             m_owner->m_note.isEmpty() ? tr("Working out the chambers...")
                                                       : m_owner->m_note);
            return;
        }
        const qreal ratio = devicePixelRatioF();
        if (m_cache.isNull() || m_cache.size() != size() * ratio) {
            m_cache = QPixmap(size() * ratio);
            m_cache.setDevicePixelRatio(ratio);
            m_cache.fill(palette().window().color());
            QPainter cache(&m_cache);
            DrawMap(cache);
        }
        painter.drawPixmap(0, 0, m_cache);
        if (const std::optional<PhasePoint> dot = m_owner->dot()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::white, 2));
            painter.setBrush(m_owner->dotOnWall() ? QColor(220, 0, 0) : QColor(0, 0, 0));
            painter.drawEllipse(PointOf(*dot), 6, 6);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (!m_owner->m_map || event->button() != Qt::LeftButton)
            return;
        const std::optional<PhasePoint> dot = m_owner->dot();
        if (dot && QLineF(PointOf(*dot), event->position()).length() <= 10) {
            m_dragging = true;
            return;
        }
        if (!MapRect().contains(event->position()))
            return;
        const int chamber = (*m_owner->m_locator)(PhaseAt(event->position()));
        if (chamber >= 0) {
            const PhasePoint p = m_owner->m_map->chambers[std::size_t(chamber)].phase;
            m_owner->Choose(p, false);
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (m_dragging && MapRect().contains(event->position())) {
            const PhasePoint p = PhaseAt(event->position());
            m_owner->Choose({std::round(p.dx * 100) / 100, std::round(p.dy * 100) / 100}, true);
        }
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (m_dragging) {
            m_dragging = false;
            emit m_owner->dragFinished();
        }
    }

private:
    void DrawMap(QPainter& painter) const {
        const PhaseMap& map = *m_owner->m_map;
        painter.setRenderHint(QPainter::Antialiasing);
        QPen wall(QColor(50, 50, 50), 0.6);
        wall.setCosmetic(true);
        for (std::size_t c = 0; c < map.chambers.size(); ++c) {
            const QColor fill = map.identified ? ColourOf(PhaseMapColour(map, map.typeOf[c]))
                                               : QColor(236, 236, 236);
            for (const std::vector<PhasePoint>& piece : map.chambers[c].pieces) {
                QPolygonF polygon;
                for (const PhasePoint& p : piece)
                    polygon << PointOf(p);
                painter.setPen(wall);
                painter.setBrush(fill);
                painter.drawPolygon(polygon);
            }
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().windowText().color(), 1));
        painter.drawRect(MapRect());

        // The legend beside the map.
        const QRectF r = MapRect();
        const double x = r.right() + kMargin;
        const QFontMetricsF metrics(font());
        double y = r.top() + metrics.ascent();
        painter.drawText(QPointF(x, y), tr("Frequencies %1, %2, %3; dz = 0")
                                            .arg(map.frequency[0])
                                            .arg(map.frequency[1])
                                            .arg(map.frequency[2]));
        y += metrics.lineSpacing();
        painter.drawText(QPointF(x, y), tr("%n chambers", nullptr, int(map.chambers.size())));
        y += 1.5 * metrics.lineSpacing();
        if (!map.identified) {
            painter.drawText(QPointF(x, y), tr("Identifying the knots..."));
            return;
        }
        const int shown = std::min<int>(int(map.types.size()), kLegendRows);
        for (int t = 0; t < shown; ++t) {
            const PhaseMapType& type = map.types[std::size_t(t)];
            painter.setPen(wall);
            painter.setBrush(ColourOf(PhaseMapColour(map, t)));
            painter.drawRect(QRectF(x, y - metrics.ascent() + 2, 12, 12));
            painter.setPen(palette().windowText().color());
            painter.drawText(QPointF(x + 18, y),
                             QStringLiteral("%1  %2 %")
                                 .arg(QString::fromStdString(SubscriptedNames(PhaseMapLabel(type))))
                                 .arg(100.0 * type.area, 0, 'f', 1));
            y += metrics.lineSpacing();
        }
        if (int(map.types.size()) > shown)
            painter.drawText(QPointF(x + 18, y),
                             tr("and %1 more").arg(int(map.types.size()) - shown));
    }

    PhaseMapWindow* m_owner;
    QPixmap m_cache;
    bool m_dragging = false;
};

PhaseMapWindow::PhaseMapWindow(std::shared_ptr<KnotAnswers> answers, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_answers(std::move(answers)) {
    setWindowTitle(tr("Vorla 3D | phase map"));
    m_view = new MapView(this);
    m_view->setToolTip(
        tr("Each chamber between the walls (where strands meet) holds one knot type.\n"
           "Click a chamber to move the phases into it; drag the dot to move them."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(640 + kLegendWidth, 640);
}

PhaseMapWindow::~PhaseMapWindow() = default;

void PhaseMapWindow::ShowCurve(const std::array<double, 3>& frequency,
                               const std::array<double, 3>& phase) {
    m_phase = phase;
    std::array<int, 3> n{};
    bool usable = true;
    for (std::size_t i = 0; i < 3; ++i) {
        usable = usable && frequency[i] == std::floor(frequency[i]) && frequency[i] >= 1 &&
                 frequency[i] <= kMaxChamberFrequency;
        n[i] = usable ? int(frequency[i]) : 0;
    }
    usable = usable && std::gcd(n[0], n[1]) == 1 && std::gcd(n[1], n[2]) == 1 &&
             std::gcd(n[0], n[2]) == 1;
    if (!usable) {
        m_map.reset();
        m_locator.reset();
        m_frequency = {};
        m_note = tr("The phase map needs whole, pairwise coprime frequencies from 1 to %1 "
                    "(now %2, %3, %4).")
                     .arg(kMaxChamberFrequency)
                     .arg(frequency[0])
                     .arg(frequency[1])
                     .arg(frequency[2]);
        m_view->MapChanged();
        return;
    }
    m_note.clear();
    if (n != m_frequency || !m_map)
        Start(n);
    m_view->update();
}

void PhaseMapWindow::Start(const std::array<int, 3>& n) {
    m_frequency = n;
    m_locator = std::make_unique<ChamberLocator>(n);
    m_map.reset();
    const bool quick = *std::max_element(n.begin(), n.end()) <= kQuickChambers;
    std::shared_ptr<const PhaseMap> chambers;
    if (quick) {
        chambers = std::make_shared<const PhaseMap>(PhaseMapOf(n));
        Shown(chambers, false);
    }
    auto* watcher = new QFutureWatcher<std::shared_ptr<const PhaseMap>>(this);
    m_running = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const std::shared_ptr<const PhaseMap> map = watcher->result();
        if (map->frequency == m_frequency)
            Shown(map, true);
    });
    // The chambers nearest the dot first: a drag from there lands in known
    // chambers sooner.
    const double shift = m_phase[2] / n[2];
    const PhasePoint dot{Wrap(m_phase[0] - n[0] * shift), Wrap(m_phase[1] - n[1] * shift)};
    watcher->setFuture(QtConcurrent::run([n, chambers, dot, answers = m_answers] {
        PhaseMap map = chambers ? *chambers : PhaseMapOf(n);
        IdentifyPhaseMap(map, {}, {answers.get(), dot});
        return std::shared_ptr<const PhaseMap>(std::make_shared<PhaseMap>(std::move(map)));
    }));
    m_view->MapChanged();
}

void PhaseMapWindow::Shown(std::shared_ptr<const PhaseMap> map, bool identified) {
    m_map = std::move(map);
    m_view->MapChanged();
    if (identified)
        emit mapShown();
}

std::optional<PhasePoint> PhaseMapWindow::dot() const {
    if (!m_map)
        return std::nullopt;
    // Shifting t by -dz / nz keeps the curve and brings dz to 0.
    const double shift = m_phase[2] / m_frequency[2];
    return PhasePoint{Wrap(m_phase[0] - m_frequency[0] * shift),
                      Wrap(m_phase[1] - m_frequency[1] * shift)};
}

bool PhaseMapWindow::dotOnWall() const {
    const std::optional<PhasePoint> p = dot();
    return p && m_locator && (*m_locator)(*p, m_view->DegreesPerPixel()) < 0;
}

QPoint PhaseMapWindow::PointOf(PhasePoint phase) const {
    return m_view->mapTo(this, m_view->PointOf(phase).toPoint());
}

QWidget* PhaseMapWindow::view() const {
    return m_view;
}

void PhaseMapWindow::Choose(PhasePoint onMap, bool dragging) {
    const double shift = m_phase[2] / m_frequency[2];
    emit phasesChosen(Wrap(onMap.dx + m_frequency[0] * shift),
                      Wrap(onMap.dy + m_frequency[1] * shift), dragging);
}

void PhaseMapWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit hidden();
}

} // namespace vorla
