#pragma once

// A menu window on a session of its own, off screen: a temporary folder with
// the settings file and the scheme folders, the session tests' recording pause
// and sound services, a pretend game launcher and a record of the errors shown.

#include "engine/game_catalogue.h"
#include "session/corvish_session.h"
#include "tests/session/session_fixture.h"
#include "ui/menu/game_launcher.h"
#include "ui/menu/vexley_menu.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vexley::test {

// Every game has a screen unless a test takes it away; `during` is what the
// player does in the game (the menu is hidden meanwhile).
class FakeLauncher final : public GameLauncher {
  public:
    bool hasGameScreen(int id) const override {
        return isValidGameId(id) && screens[static_cast<std::size_t>(id)];
    }
    void playGame(int id) override {
        played.push_back(id);
        if (during) {
            during(id);
        }
    }
    std::vector<int> played;
    std::function<void(int)> during;
    std::vector<bool> screens = std::vector<bool>(static_cast<std::size_t>(gameCount()), true);
};

// A picture of the given size in one colour, as BMP file bytes.
QByteArray bmpFile(QSize size, QColor colour);

class MenuTest : public ::testing::Test {
  protected:
    MenuTest();

    // The [Menu] lines of the settings file.
    void writeSettings(const QStringList& menuLines);
    // A scheme folder with its "Scheme.ini" ([Menu_Data] lines) and files.
    void addScheme(const QString& name, const QStringList& menuDataLines,
                   const std::map<QString, QByteArray>& files = {});
    // Makes the session and the menu window.
    void open();
    // The dialogs the session opens; set before open().
    SessionDialogs dialogs;
    // Called when the menu help opens; set before open().
    std::function<void()> menuHelp;

    TCorvishSession& session() { return *session_; }
    TVexleyMenu& menu() { return *menu_; }
    MenuController& controller() { return menu_->controller(); }
    QString settingsPath() const;

    // The popup's action with this caption (submenus searched too).
    QAction* popupAction(const QString& caption);
    // Chooses the popup item with this caption as the player would.
    void choose(const QString& caption);

    RecordingPause pause;
    RecordingSound sound;
    FakeLauncher launcher;
    QStringList errors;

  private:
    QTemporaryDir dir_;
    std::unique_ptr<TCorvishSession> session_;
    std::unique_ptr<TVexleyMenu> menu_;
    std::unique_ptr<QMenu> popup_;
};

// Whether the picker frame is drawn around slot `id` of a logo box picture
// (every pixel of the frame outside the slot as in the picker picture), and
// whether that frame is empty (black) outside the slot.
bool pickerAround(const QImage& logoBox, int id);
bool frameEmpty(const QImage& logoBox, int id);

} // namespace vexley::test
