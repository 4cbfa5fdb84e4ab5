#pragma once

#include <QWidget>

class QTabWidget;

namespace vorla {

// One window for the knot window and the phase map, each a tab, for a
// screen that has no room for both beside the render and settings windows.
class KnotTabs : public QWidget {
    Q_OBJECT
public:
    explicit KnotTabs(QWidget* parent = nullptr);

    // Adds `page` as a tab (if it is not one yet) and makes it the tab shown.
    void Show(QWidget& page, const QString& label);
    // Takes the tab away; the window hides once it has no tab.
    void Remove(QWidget& page);
    QSize sizeHint() const override;

signals:
    // Closed by its title bar: every tab is closed with it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTabWidget* m_tabs = nullptr;
};

} // namespace vorla
