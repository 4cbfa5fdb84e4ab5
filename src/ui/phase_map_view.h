#pragma once

#include "ui/phase_map_window.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QRectF>

namespace vorla {

// Draws the map (cached in a pixmap, as it changes far less often than the
// dot) with its axes and legend, zooms and pans it, and turns clicks, drags,
// hovering and keys into phases.
class PhaseMapWindow::MapView : public QWidget {
    // Its texts belong with the window's (no Q_OBJECT of its own).
    Q_DECLARE_TR_FUNCTIONS(vorla::PhaseMapWindow)

public:
    explicit MapView(PhaseMapWindow* owner);

    void MapChanged();
    // The whole map in view again.
    void Fit();

    QRectF MapRect() const;
    QPointF PointOf(PhasePoint p) const;
    PhasePoint PhaseAt(QPointF point) const; // wrapped into [0, 360)
    double DegreesPerPixel() const { return m_viewed.width() / MapRect().width(); }
    QRectF viewed() const { return m_viewed; }
    // The height a view this wide needs to show the whole square map.
    int HeightForWidth(int width) const;
    QString toolTipAt(QPointF point) const;

protected:
    void resizeEvent(QResizeEvent*) override { m_cache = QPixmap(); }
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void DrawMap(QPainter& painter) const;
    void DrawAxes(QPainter& painter) const;
    void DrawLegend(QPainter& painter) const;
    void SetViewed(QRectF viewed);

    PhaseMapWindow* m_owner;
    QPixmap m_cache;
    QRectF m_viewed{0, 0, 360, 360}; // degrees: dx from left(), dy from top() upwards
    bool m_dragging = false;
    bool m_panning = false;
    QPointF m_panFrom;
};

} // namespace vorla
