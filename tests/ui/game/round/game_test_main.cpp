#include "tests/ui/game/round/game_fixture.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// The round tests keep the settings file in a temporary XDG_CONFIG_HOME and
// the scheme pictures in a temporary folder, both removed at the end.
int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QTemporaryDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QGuiApplication app(argc, argv);
    QTemporaryDir schemes;
    vexley::test::prepareSchemeFolder(schemes.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
