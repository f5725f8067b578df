#include "app/vexley_application.h"

#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"

#include <QIcon>
#include <QMessageBox>

#include <exception>

namespace vexley {

VexleyApplication::VexleyApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Vexley"));
    setApplicationDisplayName(QStringLiteral("Vexley"));
    setApplicationVersion(QStringLiteral(VEXLEY_VERSION));
    // The installed desktop entry: task bars group the windows under it.
    setDesktopFileName(QStringLiteral("org.vexley.Vexley"));
    ensureBuiltinResources();
    installFontSubstitutions();
    // The sizes task bars and window lists draw, named so that none of the
    // files is read before a window shows it.
    QIcon icon;
    for (const int side : {16, 32, 48, 64}) {
        icon.addFile(builtinIconPath(QStringLiteral("vexley-%1").arg(side)), QSize(side, side));
    }
    setWindowIcon(icon);
}

bool VexleyApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

void VexleyApplication::showError(const QString& message) const {
    if (errorBox_) {
        errorBox_(message);
        return;
    }
    QMessageBox::critical(activeWindow(), applicationDisplayName(), message);
}

} // namespace vexley
