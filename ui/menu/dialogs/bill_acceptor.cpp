/*
 * Keeps the dialog's total within its cap, words it for the readout and turns Qt key codes into
 * commands, without touching a widget.
 */
#include "ui/menu/dialogs/bill_acceptor.h"

#include "session/number_format.h"

#include <Qt>

#include <algorithm>

namespace vexley {

void BillAcceptor::feed(int dollars) {
    amount_ = std::min(amount_ + dollars, kMostDollars);
}

QString BillAcceptor::totalText() const {
    return QStringLiteral("$ %1.00").arg(formatCount(amount_));
}

BillKeyCommand billKeyCommand(int qtKey) {
    using Kind = BillKeyCommand::Kind;
    // Qt numbers the digit keys consecutively, so the subtraction gives the index: Key_1 gives 0,
    // Key_3 gives 2.
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_5) {
        return {Kind::Bill, qtKey - Qt::Key_1};
    }
    switch (qtKey) {
    case Qt::Key_Delete:
        return {Kind::Clear};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {Kind::Ok};
    case Qt::Key_Escape:
        return {Kind::Cancel};
    default:
        return {};
    }
}

} // namespace vexley
