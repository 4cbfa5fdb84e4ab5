#pragma once

#include "knot/census/phase_map.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

namespace vorla {

// Draws the map (cached in a pixmap, as it changes far less often than the
// dot) with its axes and legend, zooms and pans it, and turns clicks, drags,
// hovering and keys into phases.
// What the view asks of the window around it: the map, the dot and the line
// under the map, and where clicks, drags and keys go.
class PhaseMapViewOwner {
public:
    virtual ~PhaseMapViewOwner() = default;
    virtual const PhaseMap* map() const = 0;
    // The chamber of the map at a phase, or -1 on a wall.
    virtual int ChamberAt(PhasePoint onMap) const = 0;
    virtual QString note() const = 0;
    virtual std::optional<PhasePoint> dot() const = 0;
    virtual bool dotOnWall() const = 0;
    virtual QString chamberLine() const = 0;
    virtual void ShowChamberLine(const QString& line) = 0;
    virtual QString DescribeChamberAt(PhasePoint onMap) const = 0;
    virtual void Choose(PhasePoint onMap, bool dragging) = 0;
    virtual void FinishDrag() = 0;
    virtual void MoveDotBy(double ddx, double ddy) = 0;
    virtual void StepToNextChamber(int direction) = 0;
};

class PhaseMapView : public QWidget {
    // Its texts belong with the window's (no Q_OBJECT of its own).
    Q_DECLARE_TR_FUNCTIONS(vorla::PhaseMapWindow)

public:
    PhaseMapView(PhaseMapViewOwner* owner, QWidget* parent);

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
    struct Arrangement {
        QRectF map;
        QPointF legend; // its top-left corner
        bool legendBelow = false;
    };
    Arrangement Arrange() const;
    void DrawMap(QPainter& painter) const;
    void DrawAxes(QPainter& painter) const;
    void DrawLegend(QPainter& painter) const;
    void SetViewed(QRectF viewed);

    PhaseMapViewOwner* m_owner;
    QPixmap m_cache;
    QRectF m_viewed{0, 0, 360, 360}; // degrees: dx from left(), dy from top() upwards
    bool m_dragging = false;
    bool m_panning = false;
    QPointF m_panFrom;
};

} // namespace vorla
