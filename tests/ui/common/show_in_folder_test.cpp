// Show in folder on a session bus of its own (ctest runs this under
// dbus-run-session): through a file manager's ShowItems where one answers,
// else through xdg-open, else the status line says so and copies the path.
#include "support/temp_folder.h"
#include "support/wait.h"
#include "ui/common/status_line.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vorla;

namespace {

// A file manager as the desktop's interface describes it: it only notes
// what it was asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public slots:
    void ShowItems(const QStringList& uris, const QString&) { shown += uris; }
};

// xdg-open as a script in a folder put first on PATH, exiting with `exitCode`
// and noting the folder it was asked to open.
void PutXdgOpen(const TempFolder& folder, int exitCode) {
    std::filesystem::create_directories(folder.path() / "bin");
    QFile script(QString::fromStdString(folder.file("bin/xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > \"%1\"\nexit %2\n")
                     .arg(QString::fromStdString(folder.file("opened")))
                     .arg(exitCode)
                     .toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    static const QByteArray path = qgetenv("PATH"); // as the test began
    qputenv("PATH", QByteArray::fromStdString(folder.file("bin")) + ':' + path);
}

QString ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

TEST(ShowInFolder, AFileManagerSelectsTheFileElseXdgOpenElseThePathIsOffered) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus";
    TempFolder folder;
    const std::string saved = folder.file("knot 5_2.png");
    QFile(QString::fromStdString(saved)).open(QIODevice::WriteOnly);
    StatusLine line;
    line.resize(600, line.sizeHint().height());
    line.show();
    line.Say(QStringLiteral("Saved picture knot 5_2.png"), QString::fromStdString(saved));

    // A file manager answers: it is asked for the file itself.
    FakeFileManager manager;
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                   QDBusConnection::ExportAllSlots));
    PutXdgOpen(folder, 0);
    line.showInFolder()->click();
    ASSERT_TRUE(WaitFor([&] { return !manager.shown.isEmpty(); }));
    EXPECT_EQ(manager.shown,
              QStringList{QUrl::fromLocalFile(QString::fromStdString(saved)).toString()});
    QTest::qWait(100);
    EXPECT_EQ(ReadAll(folder.file("opened")), QString()) << "xdg-open ran as well";

    // None answers: xdg-open opens the folder.
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    ASSERT_TRUE(bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1")));
    line.showInFolder()->click();
    ASSERT_TRUE(WaitFor([&] { return !ReadAll(folder.file("opened")).isEmpty(); }));
    EXPECT_EQ(ReadAll(folder.file("opened")),
              QFileInfo(QString::fromStdString(saved)).absolutePath());
    EXPECT_TRUE(line.showInFolder()->isVisible());

    // xdg-open fails too: the line says so and offers the path.
    PutXdgOpen(folder, 3);
    line.showInFolder()->click();
    ASSERT_TRUE(WaitFor([&] { return line.copyPath()->isVisible(); }));
    EXPECT_FALSE(line.showInFolder()->isVisible());
    EXPECT_TRUE(line.text().startsWith(QStringLiteral("No file manager answered: knot 5_2.png")))
        << line.text().toStdString();
    line.copyPath()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(saved));
    // A new line takes the offer away.
    line.Say(QStringLiteral("Saved scene"), QString::fromStdString(saved));
    EXPECT_FALSE(line.copyPath()->isVisible());
    EXPECT_TRUE(line.showInFolder()->isVisible());
}

#include "show_in_folder_test.moc"
