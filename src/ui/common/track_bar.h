#pragma once

#include <QSlider>

namespace vorla {

// A horizontal slider that reports every mouse release on it, after a drag of
// its handle or a click on its groove alike. Keyboard moves report nothing.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

signals:
    void releasedCapture();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace vorla
