#include "ui/common/show_in_folder.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace vorla {

namespace {

constexpr int kAnswerTimeoutMs = 5000; // a file manager started on demand takes a moment

void OpenFolder(const QString& file, QObject* context, std::function<void()> failed) {
    auto* opener = new QProcess(context);
    QObject::connect(opener, &QProcess::finished, context,
                     [opener, failed](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, context,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash is said by finished
                         opener->deleteLater();
                         failed();
                     });
    opener->start(QStringLiteral("xdg-open"), {QFileInfo(file).absolutePath()});
}

} // namespace

void ShowInFolder(const QString& file, QObject* context, std::function<void()> failed) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        OpenFolder(file, context, std::move(failed));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString()}
         << QString(); // no startup notification id
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerTimeoutMs), context);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, context,
                     [answer, file, context, failed = std::move(failed)] {
                         answer->deleteLater();
                         if (answer->isError())
                             OpenFolder(file, context, failed);
                     });
}

} // namespace vorla
