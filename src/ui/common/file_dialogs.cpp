#include "ui/common/file_dialogs.h"

#include "ui/common/owned_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace vorla {

std::string ToLocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::optional<QString> AskForFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    dialog.setNameFilter(request.filter); // ";;" separates several filters
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A name typed without a suffix takes the suffix of the chosen filter.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = firstPattern.match(f);
        if (match.hasMatch())
            dialog.setDefaultSuffix(match.captured(1));
    });
    dialog.setDirectory(QDir::current());
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(request.suggestedName);
    if (request.mode == FileDialogRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile); // Qt asks before replacing a file
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (RunOwnedDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

} // namespace vorla
