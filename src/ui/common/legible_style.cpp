#include "ui/common/legible_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace vorla {

namespace {

// Two parts of the window's text colour to one of its background.
QColor FrameColour(const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    const auto mix = [](int a, int b) { return (2 * a + b) / 3; };
    return QColor(mix(text.red(), window.red()), mix(text.green(), window.green()),
                  mix(text.blue(), window.blue()));
}

class LegibleStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(FrameColour(option->palette), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_Slider)
            return;
        const QRect groove = subControlRect(CC_Slider, option, SC_SliderGroove, widget);
        const QRect handle = subControlRect(CC_Slider, option, SC_SliderHandle, widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(FrameColour(option->palette), 1));
        painter->setBrush(Qt::NoBrush);
        // A thin groove through the middle, and the handle's edge.
        const int middle = groove.center().y();
        painter->drawRect(QRect(groove.left(), middle - 2, groove.width() - 1, 4));
        painter->drawRect(handle.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void UseLegibleStyle() {
    if (dynamic_cast<LegibleStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new LegibleStyle(QApplication::style()->name()));
}

} // namespace vorla
