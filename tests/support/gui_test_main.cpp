// gtest main for tests that need a Qt application: GL contexts, windows, dialogs.
#include "support/gui_cleanup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

using namespace vorla;

namespace {
std::vector<std::function<void()>>& Cleanups() {
    static std::vector<std::function<void()>> cleanups;
    return cleanups;
}
} // namespace

void vorla::AtGuiExit(std::function<void()> cleanup) {
    Cleanups().push_back(std::move(cleanup));
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Settings the program remembers go to a folder of the run's own.
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    // The window's modules (video, models, diagrams, knots) from the build.
    setenv("VORLA3D_MODULE_DIR", VORLA_MODULE_BUILD_DIR, 0);
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Windows and GL objects go before the application does.
    while (!Cleanups().empty()) {
        const std::function<void()> cleanup = std::move(Cleanups().back());
        Cleanups().pop_back();
        cleanup();
    }
    // The thread pool's idle workers (knot analyses, phase maps) end now,
    // not while LeakSanitizer stops every thread at exit to scan it.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
