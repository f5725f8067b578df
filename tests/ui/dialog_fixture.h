#pragma once

// What the dialog tests share: a session in a folder of its own with the
// game's fonts installed, and the pictures a look test leaves for a person to
// inspect. With VEXLEY_DIALOG_SHOTS set to a folder, saveShot() saves the
// widget there as <name>.png; without it, it does nothing.

#include "resources/builtin_fonts.h"
#include "tests/session/session_fixture.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vexley::test {

// The folder VEXLEY_DIALOG_SHOTS names, if it is set.
inline std::optional<QDir> dialogShotFolder() {
    const QByteArray folder = qgetenv("VEXLEY_DIALOG_SHOTS");
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return QDir(QString::fromLocal8Bit(folder));
}

inline void saveShot(QWidget& widget, const QString& name) {
    if (const std::optional<QDir> folder = dialogShotFolder()) {
        widget.grab().save(folder->filePath(name + ".png"));
    }
}

class DialogTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { installFontSubstitutions(); }
    void SetUp() override { session = place.makeSession(); }

    QStringList sounds() const { return place.sound.events; }

    SessionPlace place;
    std::unique_ptr<TCorvishSession> session;
};

} // namespace vexley::test
