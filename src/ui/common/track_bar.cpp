#include "ui/common/track_bar.h"

namespace vorla {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    emit releasedCapture();
}

} // namespace vorla
