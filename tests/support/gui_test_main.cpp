// gtest main for tests that need a Qt application: GL contexts, windows, dialogs.
#include "render/render_window.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Windows and GL objects go before the application does.
    ReleaseRenderWindow();
    return result;
}
