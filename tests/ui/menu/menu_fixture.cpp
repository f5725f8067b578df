/*
 * Builds the menu under test from files written to a temporary folder, and gives the tests ways to
 * work its popup and inspect its logo box. A test writes settings and schemes first, then calls
 * `open()`, which makes the session from those files and the window on top of that session. Errors
 * from both end up in one list. The picture checks at the end compare the ring between a slot and
 * its frame pixel by pixel.
 */
#include "tests/ui/menu/menu_fixture.h"

#include "resources/builtin_resources.h"
#include "ui/menu/menu_geometry.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace vexley::test {

namespace {

// The file is closed when `file` goes out of scope, so its bytes are on disk before a session
// reads them. A failed assertion leaves only this helper; the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Searches depth first and answers the first exact match, so a caption has to include its
// mnemonic, as in "Cash &Out". Null means that no item matched.
QAction* findAction(const QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions()) {
        if (action->text() == caption) {
            return action;
        }
        if (action->menu() != nullptr) {
            if (QAction* found = findAction(*action->menu(), caption)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Compares the frame of slot `id` outside the slot with `expected(x, y)`.
template <typename Expected>
bool frameOutsideSlotIs(const QImage& logoBox, int id, Expected expected) {
    const QRect frame = menu::frameRect(id);
    const QRect slot = menu::slotRect(id);
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        for (int x = frame.left(); x <= frame.right(); ++x) {
            // The mask drops the alpha byte, since an RGB32 pixel reads as 0xFF000000 for black
            // and would never equal a plain 0. `expected` gets coordinates counted from the
            // frame's corner, which line up with the picker picture's own.
            if (!slot.contains(x, y) &&
                (logoBox.pixel(x, y) & 0xFFFFFF) !=
                    (expected(x - frame.left(), y - frame.top()) & 0xFFFFFF)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

QByteArray bmpFile(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

MenuTest::MenuTest() {
    ensureBuiltinResources();
}

QString MenuTest::settingsPath() const {
    return dir_.filePath(QStringLiteral("Vexley.ini"));
}

void MenuTest::writeSettings(const QStringList& menuLines) {
    writeFile(settingsPath(),
              (QStringList{QStringLiteral("[Menu]")} + menuLines).join(QLatin1Char('\n')).toUtf8());
}

void MenuTest::addScheme(const QString& name, const QStringList& menuDataLines,
                         const std::map<QString, QByteArray>& files) {
    const QString folder = dir_.filePath(QStringLiteral("Schemes/") + name);
    writeFile(folder + QStringLiteral("/Scheme.ini"),
              (QStringList{QStringLiteral("[Menu_Data]")} + menuDataLines)
                  .join(QLatin1Char('\n'))
                  .toUtf8());
    for (const auto& [file, bytes] : files) {
        writeFile(folder + QLatin1Char('/') + file, bytes);
    }
}

void MenuTest::open() {
    SessionFiles files;
    files.settingsFile = settingsPath().toStdString();
    files.schemesFolder = dir_.filePath(QStringLiteral("Schemes"));
    // Replaces any `showError` a test has set, so session errors are always recorded in `errors`.
    dialogs.showError = [this](const QString& message) { errors << message; };
    session_ = std::make_unique<TCorvishSession>(files, pause, sound, dialogs);
    MenuWindowHooks hooks;
    hooks.menuHelp = menuHelp;
    hooks.showError = [this](const QString& message) { errors << message; };
    // The window works on the session by reference. `menu_` is declared after `session_` and
    // therefore destroyed before it.
    menu_ = std::make_unique<TVexleyMenu>(*session_, launcher, hooks);
    menu_->show();
}

QAction* MenuTest::popupAction(const QString& caption) {
    // The popup is kept in a member because it owns the returned action. The next call replaces
    // it, which makes earlier action pointers invalid.
    popup_ = menu_->makePopupMenu();
    return findAction(*popup_, caption);
}

void MenuTest::choose(const QString& caption) {
    QAction* action = popupAction(caption);
    ASSERT_NE(action, nullptr) << caption.toStdString();
    menu_->runAction(action);
}

bool pickerAround(const QImage& logoBox, int id) {
    const QImage picker(builtinBitmapPath(u"Picker1"));
    return frameOutsideSlotIs(logoBox, id, [&](int x, int y) { return picker.pixel(x, y); });
}

bool frameEmpty(const QImage& logoBox, int id) {
    return frameOutsideSlotIs(logoBox, id, [](int, int) { return QRgb{0}; });
}

} // namespace vexley::test
