#pragma once

#include <QWidget>

namespace vorla {

// Two auto-repeating arrow buttons stacked on each other. They take no focus
// and only report clicks: -1 for the upper arrow, +1 for the lower one, once
// per click and once per automatic repeat while an arrow is held.
class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    void clickUp();
    void clickDown();

signals:
    void deltaPos(int iDelta);
};

} // namespace vorla
