#include "ui/common/status_line.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace vorla {

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    m_label = new QLabel(this);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_showInFolder = new QPushButton(tr("Show in folder"), this);
    m_showInFolder->setFocusPolicy(Qt::NoFocus); // the form's tab order stays as it is
    m_showInFolder->hide();
    connect(m_showInFolder, &QPushButton::clicked, this, [this] {
        if (!m_file.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(m_file).absolutePath()));
    });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 4);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_showInFolder);
    // The height of a line and the button, whether or not the button shows.
    setMinimumHeight(m_showInFolder->sizeHint().height() + 6);
}

void StatusLine::Say(const QString& text, const QString& file) {
    m_text = text;
    m_file = file;
    m_showInFolder->setVisible(!file.isEmpty());
    m_label->setToolTip(text);
    Elide();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Elide();
}

// One line always: a long name is shortened in the middle, whole in the tooltip.
void StatusLine::Elide() {
    m_label->setText(
        m_label->fontMetrics().elidedText(m_text, Qt::ElideMiddle, std::max(20, m_label->width())));
}

QString FileSizeText(qint64 bytes) {
    if (bytes < 1024)
        return QObject::tr("%n bytes", nullptr, int(bytes));
    if (bytes < 1024 * 1024)
        return QObject::tr("%1 KB").arg((bytes + 512) / 1024);
    return QObject::tr("%1 MB").arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
}

QString SavedText(const QString& kind, const QString& path, const QString& details) {
    const QFileInfo info(path);
    QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    if (folder == home || folder.startsWith(home + QDir::separator()))
        folder = QLatin1Char('~') + folder.mid(home.size());
    const QString size = FileSizeText(info.size());
    return QObject::tr("Saved %1 %2 (%3) in %4")
        .arg(kind, info.fileName(),
             details.isEmpty() ? size : details + QStringLiteral(", ") + size, folder);
}

} // namespace vorla
