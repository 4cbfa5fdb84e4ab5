#include "ui/common/up_down_control.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace vorla {

namespace {
QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}
} // namespace

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolButton* up = MakeArrow(this, Qt::UpArrow, "up");
    QToolButton* down = MakeArrow(this, Qt::DownArrow, "down");
    layout->addWidget(up);
    layout->addWidget(down);
    connect(up, &QToolButton::clicked, this, &UpDownControl::clickUp);
    connect(down, &QToolButton::clicked, this, &UpDownControl::clickDown);
}

void UpDownControl::clickUp() {
    emit deltaPos(-1);
}
void UpDownControl::clickDown() {
    emit deltaPos(+1);
}

} // namespace vorla
