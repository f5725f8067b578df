#include "app/modal_in_front.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace vexley {

int execInFront(QDialog& dialog) {
    QWidget* front = QApplication::activeWindow();
    if (front != nullptr && front != &dialog) {
        dialog.winId(); // the dialog's own window, to hang it over the one in front
        if (QWindow* window = dialog.windowHandle()) {
            window->setTransientParent(front->windowHandle());
        }
    }
    return dialog.exec();
}

} // namespace vexley
