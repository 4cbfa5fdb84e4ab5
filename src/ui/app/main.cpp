#include "render/gl_driver_preload.h"
#include "ui/app/vorla3d_app.h"
#include "ui/common/user_language.h"
#include "ui/launch/launch_arguments.h"

#include <QApplication>
#include <QSettings>

#include <cstdio>
#include <string>
#include <vector>

using namespace vorla;

namespace {

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

// Settings were kept under Qt's stand-in organisation name before the
// program gave its own; bring them over once, so recent files and export
// choices survive the move.
void CarryOverOldSettings() {
    QSettings settings;
    if (!settings.allKeys().isEmpty())
        return;
    const QSettings old(QStringLiteral("Unknown Organization"), QStringLiteral("Vorla 3D"));
    for (const QString& key : old.allKeys())
        settings.setValue(key, old.value(key));
}

} // namespace

int main(int argc, char** argv) {
    // Help and version answer on the terminal, before any window or display.
    const LaunchRequest early = ParseLaunchArguments(ArgumentsOf(argc, argv));
    if (early.action == LaunchAction::Help) {
        std::fputs(LaunchUsage().c_str(), stdout);
        return 0;
    }
    if (early.action == LaunchAction::Version) {
        std::puts("vorla3d " VORLA_VERSION);
        return 0;
    }

    QApplication application(argc, argv); // takes Qt's own options out of argv
    const LaunchRequest request = ParseLaunchArguments(ArgumentsOf(argc, argv));
    if (request.action == LaunchAction::Error) {
        std::fprintf(stderr, "vorla3d: %s\nTry \"vorla3d --help\".\n", request.error.c_str());
        return 2;
    }
    const GlDriverPreload driver; // on another core while the windows are built
    UseUserLanguage(application);
    QApplication::setOrganizationName(QStringLiteral("Vorla 3D"));
    QApplication::setApplicationName(QStringLiteral("Vorla 3D"));
    CarryOverOldSettings();
    QApplication::setApplicationVersion(QStringLiteral(VORLA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.vorla3d.Vorla3D"));
    CVorla3DApp app;
    // The dialog, its render window and their GL objects are gone when this
    // returns, before the application object is.
    app.InitInstance(QString::fromLocal8Bit(request.scenePath.c_str()));
    return 0;
}
