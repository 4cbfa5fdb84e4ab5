#include "ui/common/status_line.h"

#include "ui/common/show_in_folder.h"
#include "ui/common/user_language.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vorla {

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    m_label = new QLabel(this);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_showInFolder = new QPushButton(tr("Show in folder"), this);
    m_showInFolder->setFocusPolicy(Qt::NoFocus); // the form's tab order stays as it is
    m_showInFolder->hide();
    connect(m_showInFolder, &QPushButton::clicked, this, [this] {
        if (m_file.isEmpty())
            return;
        const QString file = m_file;
        ShowInFolder(file, this, [this, file] { SayNoFileManager(file); });
    });
    m_copyPath = new QPushButton(tr("Copy path"), this);
    m_copyPath->setFocusPolicy(Qt::NoFocus);
    m_copyPath->hide();
    connect(m_copyPath, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(QDir::toNativeSeparators(m_file));
        Say(tr("Copied the path of %1 in %2").arg(QFileInfo(m_file).fileName(), FolderText(m_file)),
            m_file);
    });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 4);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_showInFolder);
    layout->addWidget(m_copyPath);
    // The height of a line and the button, whether or not the button shows.
    setMinimumHeight(m_showInFolder->sizeHint().height() + 6);
}

void StatusLine::Say(const QString& text, const QString& file) {
    m_text = text;
    m_file = file;
    m_showInFolder->setVisible(!file.isEmpty());
    m_copyPath->hide();
    m_label->setToolTip(text);
    Elide();
}

void StatusLine::SayNoFileManager(const QString& file) {
    if (file != m_file)
        return; // the line has moved on
    Say(tr("No file manager answered: %1 is in %2")
            .arg(QFileInfo(file).fileName(), FolderText(file)),
        file);
    m_showInFolder->hide();
    m_copyPath->show();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Elide();
}

// One line always, whole in the tooltip, and the file's name whole as long
// as it fits at all: the folder gives way first, then what follows the
// name, then what comes before it.
void StatusLine::Elide() {
    const QFontMetrics metrics = m_label->fontMetrics();
    const int width = std::max(20, m_label->width());
    const auto wide = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    QString text = m_text;
    const QString name = QFileInfo(m_file).fileName();
    const qsizetype at = name.isEmpty() ? -1 : text.indexOf(name);
    if (at >= 0 && wide(text) > width) {
        const QString folder = FolderText(m_file);
        if (const qsizetype in = text.lastIndexOf(folder); in > at) {
            const int others = wide(text) - wide(folder);
            text.replace(in, folder.size(),
                         metrics.elidedText(folder, Qt::ElideMiddle, std::max(0, width - others)));
        }
        QString before = text.left(at), after = text.mid(at + name.size());
        if (wide(text) > width)
            after =
                metrics.elidedText(after, Qt::ElideRight, std::max(0, width - wide(before + name)));
        if (wide(before + name + after) > width)
            before =
                metrics.elidedText(before, Qt::ElideLeft, std::max(0, width - wide(name + after)));
        text = before + name + after;
    }
    m_label->setText(metrics.elidedText(text, Qt::ElideMiddle, width));
}

QString StatusLine::shownText() const {
    return m_label->text();
}

QString FileSizeText(qint64 bytes) {
    if (bytes < 1024)
        return QObject::tr("%n bytes", nullptr, int(bytes));
    if (bytes < 1024 * 1024)
        return QObject::tr("%1 KB").arg((bytes + 512) / 1024);
    return QObject::tr("%1 MB").arg(DecimalText(double(bytes) / (1024.0 * 1024.0), 1));
}

QString FolderText(const QString& path) {
    QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    if (folder == home || folder.startsWith(home + QDir::separator()))
        folder = QLatin1Char('~') + folder.mid(home.size());
    return folder;
}

QString SavedText(const QString& kind, const QString& path, const QString& details) {
    const QFileInfo info(path);
    const QString size = FileSizeText(info.size());
    return QObject::tr("Saved %1 %2 (%3) in %4")
        .arg(kind, info.fileName(),
             details.isEmpty() ? size : details + QStringLiteral(", ") + size, FolderText(path));
}

QString OpenedText(const QString& kind, const QString& path) {
    return QObject::tr("Opened %1 %2 in %3")
        .arg(kind, QFileInfo(path).fileName(), FolderText(path));
}

} // namespace vorla
