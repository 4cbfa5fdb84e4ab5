#include "ui/knot/knot_tabs.h"

#include <QCloseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorla {

KnotTabs::KnotTabs(QWidget* parent) : QWidget(parent, Qt::Window) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    layout->addWidget(m_tabs);
}

void KnotTabs::Show(QWidget& page, const QString& label) {
    int index = m_tabs->indexOf(&page);
    if (index < 0)
        index = m_tabs->addTab(&page, label);
    m_tabs->setCurrentIndex(index);
}

void KnotTabs::Remove(QWidget& page) {
    if (const int index = m_tabs->indexOf(&page); index >= 0)
        m_tabs->removeTab(index);
    if (m_tabs->count() == 0)
        hide();
}

QSize KnotTabs::sizeHint() const {
    QSize size;
    for (int i = 0; i < m_tabs->count(); ++i)
        size = size.expandedTo(m_tabs->widget(i)->sizeHint());
    return size + QSize(0, m_tabs->tabBar()->sizeHint().height());
}

void KnotTabs::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace vorla
