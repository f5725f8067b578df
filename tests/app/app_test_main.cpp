// The main of the shell's tests: the game's own application object, off
// screen unless a platform is chosen.

#include "app/vexley_application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    vexley::VexleyApplication app(argc, argv);
    // The shells under test record their rounds into a history of their own,
    // never into the player's.
    const QTemporaryDir data;
    ::setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
