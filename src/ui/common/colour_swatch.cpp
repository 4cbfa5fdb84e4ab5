#include "ui/common/colour_swatch.h"

#include "ui/form/colour_text.h"

#include <QPainter>

namespace vorla {

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

void ColourSwatch::setColour(std::uint32_t colour) {
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(contentsRect(), QColor(RedOf(m_colour), GreenOf(m_colour), BlueOf(m_colour)));
    painter.end();
    QFrame::paintEvent(event);
}

} // namespace vorla
